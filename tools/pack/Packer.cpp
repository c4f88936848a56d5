/*
 * Brings the destination up to date in three passes. Sources are read in parallel into jobs; then
 * one thread looks up each job's key in the manifest and drops those whose files are unchanged;
 * the rest are made and written in parallel. An error in one source goes into the report and the
 * others carry on. Leftovers are removed and the manifest saved only after the last pass, when
 * every key is known.
 */
#include "Packer.h"

#include "Manifest.h"
#include "art/Art.h"
#include "art/Pictures.h"
#include "base/Files.h"
#include "base/Job.h"
#include "base/SourceError.h"
#include "data/Copies.h"
#include "data/Database.h"
#include "data/Particles.h"
#include "rigs/Rigs.h"
#include "sound/Sounds.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace pack {
namespace {

/// Reads one source and says what is to be made from it.
struct Plan {
    fs::path source;
    std::function<Jobs(const fs::path&)> makeJobs;
};

// The plans hold a reference to art, which has to outlive them. They are only listed here; no
// source is read yet.
std::vector<Plan> plansFor(const fs::path& root, Art& art) {
    std::vector<Plan> plans;
    const auto each = [&](const char* folder, const char* extension, const auto& makeJobs) {
        for (const fs::path& file : listFiles(root / folder, extension))
            plans.push_back({file, makeJobs});
    };
    const auto one = [&](const char* name, const auto& makeJobs) {
        if (fs::exists(root / name))
            plans.push_back({root / name, makeJobs});
    };
    // The slowest kinds come first, so that the cores finish together.
    each("sound", ".json", soundJobs);
    each("rigs", ".json", [&art, root](const fs::path& file) { return rigJobs(file, root / "rigs", art); });
    each("art", ".svg", [&art](const fs::path& file) { return pictureJobs(file, art); });
    each("particles", ".json", particleJobs);
    each("files", "", [root](const fs::path& file) { return copyJobs(file, root / "files"); });
    one("fonts.json", fontJobs);
    one("db/schema.sql", databaseJobs);
    return plans;
}

// Workers draw the next index from a shared counter, so a slow item holds up only its own thread.
// The threads join when the vector is destroyed, so the function returns once all work is done.
// The work must not throw, since an exception that leaves a thread ends the program.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // Stands before the workers so that it is destroyed after they have joined.
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

class Run {
public:
    explicit Run(const fs::path& destination) : destination_(destination), manifest_(destination) {}

    Report build(const std::vector<Plan>& plans) {
        // Sized in advance, so that each worker writes only to its own element and needs no lock.
        std::vector<Jobs> jobs(plans.size());
        inParallel(plans.size(), [&](size_t i) {
            reportingErrors(plans[i].source, [&] { jobs[i] = plans[i].makeJobs(plans[i].source); });
        });

        std::vector<Task> tasks;
        for (size_t i = 0; i < plans.size(); ++i) {
            for (const Job& job : jobs[i]) {
                // The key changes with the job's inputs and with the tool itself. The pointer
                // stays valid because jobs no longer changes after the first pass.
                const Task task{plans[i].source, Hash(job.inputs).add(toolVersion_).value(), &job};
                reportingErrors(task.source, [&] {
                    if (!keepIfCurrent(task))
                        tasks.push_back(task);
                });
            }
        }
        // All kept files are claimed by now, so a job that would write over one of them fails
        // first.
        inParallel(tasks.size(),
                   [&](size_t i) { reportingErrors(tasks[i].source, [&] { make(tasks[i]); }); });

        // While a source is broken, nobody knows which files it stands for.
        if (report_.errors.empty())
            report_.removed = manifest_.removeLeftovers();
        // Saved after errors too, so that the next run can keep what did succeed.
        manifest_.save();
        return report_;
    }

private:
    struct Task {
        fs::path source;
        uint64_t key;
        const Job* job;
    };

    // A job counts as current only if it has files on record, so one that makes none runs every
    // time.
    bool keepIfCurrent(const Task& task) {
        const std::vector<std::string> files = manifest_.keep(task.key);
        for (const std::string& file : files)
            claim(file, task.source);
        return !files.empty();
    }

    void make(const Task& task) {
        std::vector<std::string> files;
        // The name is claimed before the file is written, so two sources cannot overwrite each
        // other's output.
        for (const Output& output : task.job->make()) {
            claim(output.name, task.source);
            writeFile(destination_ / output.name, output.bytes);
            files.push_back(output.name);
        }
        // Only the bookkeeping is locked, and making and writing run side by side. record() has to
        // follow the writing, because it takes the stamps from the files on disk.
        const std::scoped_lock lock(mutex_);
        manifest_.record(task.key, files);
        report_.written.insert(files.begin(), files.end());
    }

    void claim(const std::string& file, const fs::path& source) {
        const fs::path path = file;
        // Names like "a/../b" or "./b" differ from their normal form and are refused, so a file
        // cannot be claimed under two spellings.
        if (path.is_absolute() || path.lexically_normal() != path || file.starts_with(".."))
            fail(source.string(), "\"{}\" is not a plain name within the pack", file);
        const std::scoped_lock lock(mutex_);
        // emplace() leaves the first owner in place, and the message names it. A source that makes
        // the same name twice fails here too.
        if (const auto [owner, isFirst] = owners_.emplace(file, source); !isFirst)
            fail(source.string(), "{} is also made by {}", file, owner->second.string());
    }

    // The message of a SourceError is used as it is, while other exceptions get the source's path
    // in front.
    void reportingErrors(const fs::path& source, const std::function<void()>& work) {
        std::string message;
        try {
            return work();
        } catch (const SourceError& error) {
            message = error.what();
        } catch (const std::exception& error) {
            message = fmt::format("{}: {}", source.string(), error.what());
        }
        // The work has released this mutex by now, even when claim() threw while holding it;
        // locking it twice on one thread would not work.
        const std::scoped_lock lock(mutex_);
        report_.errors.insert(message);
    }

    fs::path destination_;
    Manifest manifest_;
    // A changed tool may make different files from the same sources.
    std::string toolVersion_ = std::to_string(Hash().add(readFile("/proc/self/exe")).value());
    // Guards owners_, report_ and manifest_ while workers run. Between the parallel passes build()
    // uses the last two without it.
    std::mutex mutex_;
    std::map<std::string, fs::path> owners_;
    Report report_;
};

} // namespace

// Errors that belong to no single source, such as an unreadable palette, end up here and become
// the whole report.
Report packContent(const fs::path& sources, const fs::path& destination) {
    try {
        Art art(sources / "art", sources / "palettes");
        return Run(destination).build(plansFor(sources, art));
    } catch (const std::exception& error) {
        return {.written = {}, .removed = {}, .errors = {error.what()}};
    }
}

} // namespace pack
