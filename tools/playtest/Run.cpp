/*
 * Plays the script in a chain of forked processes, one for each launch. A small record in shared
 * memory tells the next launch where to go on and at what time, and tells the parent which line
 * was being played if the child dies. The chain ends when a launch ends without a `restart` or
 * does not end cleanly.
 */
#include "Run.h"

#include "Commands.h"
#include "Session.h"
#include "Words.h"
#include "core/Clock.h"

#include <fmt/core.h>

#include <csignal>
#include <cstring>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

/// What a launch leaves behind for the process that started it, even when it crashes.
struct Progress {
    // Set at the start of a launch and stored at its end, so that time goes on across a restart.
    std::int64_t clock = 0;
    // Counted before the line is performed, so after a crash the line at fault is the one at this
    // number less 1; 0 means that none was begun.
    std::size_t linesBegun = 0;
    bool restartWanted = false;
    // Stays set across launches and decides the result of run().
    bool faulty = false;
};

void report(const Script& script, Progress& progress, std::string_view problem) {
    progress.faulty = true;
    std::fflush(stdout);
    if (progress.linesBegun == 0)
        return fmt::print(stderr, "at launch: {}\n", problem);
    const Line& line = script[progress.linesBegun - 1];
    fmt::print(stderr, "{}: {}: {}\n", line.place, line.text, problem);
}

/// Plays up to the next `restart` or the first failure. A bad file does not end it, so one run lists them
/// all.
void playLaunch(const Script& script, const Options& options, Progress& progress) try {
    engine::wallclock::set(progress.clock);
    Session session(options);
    const auto reportProblems = [&] {
        for (const auto& problem : session.takeProblems())
            report(script, progress, problem);
    };
    reportProblems();
    while (progress.linesBegun < script.size() && !progress.restartWanted) {
        try {
            if (Words words(script[progress.linesBegun++].text); words.take("restart") && words.atEnd())
                progress.restartWanted = true;
            else
                perform(session, words);
        } catch (const Failure&) {
            // Must happen here, while the session still exists; the outer handler runs after it is
            // destroyed.
            reportProblems();
            throw;
        }
        reportProblems();
    }
    progress.clock = engine::wallclock::milliseconds();
} catch (const std::exception& error) {
    // The child still exits with success after this. The chain stops because no restart was asked
    // for.
    report(script, progress, error.what());
}

bool launch(const Script& script, const Options& options, Progress& progress) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        playLaunch(script, options, progress);
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // When fork() fails, the status stays 0 and the report says that the game ended abnormally.
    const bool clean = child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
    if (!clean)
        report(script, progress,
               WIFSIGNALED(status) ? fmt::format("the game crashed ({})", ::strsignal(WTERMSIG(status)))
                                   : "the game ended abnormally");
    return clean;
}

} // namespace

bool run(const Script& script, const Options& options, std::int64_t clock) {
    // The mapping is shared, so what a child writes here reaches the parent; ordinary memory would
    // be copied at the fork.
    void* shared =
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw Failure("there is no memory to share");
    Progress& progress = *new (shared) Progress{clock};
    while (launch(script, options, progress) && std::exchange(progress.restartWanted, false)) {
    }
    return !progress.faulty;
}

} // namespace playtest
