/*
 * Turns each entry of a sound table into a job that makes one MP3 file. A Recipe checks its JSON
 * and hashes its inputs when constructed, so mistakes in the table surface before any sound is
 * made; the slow work waits until the job calls `record`. Rendering is recursive: a mix renders
 * its layers, and each layer may itself be a mix with effects of its own. The finished sound is
 * looped or trimmed, then levelled, then encoded.
 */
#include "sound/Sounds.h"

#include "base/SourceError.h"
#include "base/Table.h"
#include "base/Text.h"
#include "sound/Studio.h"

#include <algorithm>

namespace pack {
namespace {

// Levels are in decibels; this one applies to an entry without a "level".
constexpr double kUsualLevel = -18;
/// Leaves room for the overshoot of MP3 and for two sounds at once.
constexpr double kCeiling = -3;
/// Leaves room for effects that boost.
constexpr double kWorkingPeak = -18;
// In seconds. It also stands in for a missing "loop", so that such an entry passes the check.
constexpr double kShortestLoop = 0.1;

/// One entry of a sound table, checked on construction.
class Recipe {
public:
    Recipe(Json sound, fs::path folder) : sound_(std::move(sound)), folder_(std::move(folder)) {
        // The hash covers the entry's own text and, through `check`, the contents of each ABC file
        // it uses, so editing a tune changes the hash although the table stays the same.
        inputs_.add(sound_.dump());
        check(sound_, {"like", "folder", "level", "loop", "stereo"});
        if (sound_.number("loop", kShortestLoop) < kShortestLoop)
            fail(sound_["loop"].where(), "must be {} seconds or more", kShortestLoop);
    }

    const Hash& inputs() const { return inputs_; }
    std::string folder() const { return sound_.text("folder", ""); }

    std::string record() const {
        const Studio studio(channels(), sound_.where());
        Clip clip = render(sound_, studio);
        // A loop is not trimmed, since cutting or fading its ends would change its length and
        // leave a dip at the seam. Levelling comes last because both branches change what it
        // measures.
        if (const Json* loop = sound_.find("loop"))
            clip.foldIntoLoop(loop->number());
        else
            clip.trim();
        clip.level(sound_.number("level", kUsualLevel), kCeiling);
        return studio.encode(clip);
    }

private:
    int channels() const { return sound_.flag("stereo", false) ? 2 : 1; }

    // `keys` holds what is allowed at this depth: the entry itself may have a "level" or "loop", a
    // layer has "at" and "gain" instead. The sources and "voice" and "sox" are allowed at both.
    void check(const Json& sound, std::vector<std::string> keys) {
        const std::vector<std::string> sources{"tune", "say", "synth", "mix"};
        if (std::ranges::count_if(sources, [&](const std::string& key) { return sound.find(key); }) != 1)
            fail(sound.where(), "needs one of \"tune\", \"say\", \"synth\" and \"mix\"");
        keys.insert(keys.end(), sources.begin(), sources.end());
        keys.insert(keys.end(), {"voice", "sox"});
        sound.allowOnly(keys);

        // tuneOf also fails for a missing file, so that is found at construction and not while
        // recording.
        if (const Json* tune = sound.find("tune"))
            inputs_.add(readFile(tuneOf(*tune).first));
        for (const Json& layer : sound.items("mix"))
            check(layer, {"at", "gain"});
    }

    /// The file and the reference number of "file.abc#3".
    std::pair<fs::path, std::string> tuneOf(const Json& tune) const {
        // "file.abc#3" splits into "file.abc" and "3". The number stays text, as it is passed on
        // to a program.
        const std::vector<std::string> pieces = split(tune.text(), "#");
        if (pieces.size() != 2 || !toNumber(pieces[1]) || !fs::exists(folder_ / pieces[0]))
            fail(tune.where(), "\"{}\" is not an ABC file, \"#\" and a number", tune.text());
        return {folder_ / pieces[0], pieces[1]};
    }

    Clip render(const Json& sound, const Studio& studio) const {
        Clip clip = renderSource(sound, studio);
        if (const Json* effects = sound.find("sox")) {
            // Effects that depend on loudness thus meet the same peak whatever the source. The
            // level they leave is settled later, by renderMix for a layer and by `record` for the
            // whole.
            clip.normalise(kWorkingPeak);
            clip = studio.process(clip, effects->text());
        }
        return clip;
    }

    Clip renderSource(const Json& sound, const Studio& studio) const {
        if (const Json* tune = sound.find("tune")) {
            const auto [file, number] = tuneOf(*tune);
            return studio.play(file, number);
        }
        if (const Json* line = sound.find("say")) {
            // The three numbers are pitch, range and stretch, in that order.
            const std::vector<double> voice = sound["voice"].numbers(3);
            return studio.speak(line->text(), {voice[0], voice[1], voice[2]});
        }
        if (const Json* synth = sound.find("synth"))
            return studio.synthesise(synth->text());
        return renderMix(sound["mix"], studio);
    }

    Clip renderMix(const Json& layers, const Studio& studio) const {
        Clip mixed(channels());
        for (const Json& layer : layers.items()) {
            Clip clip = render(layer, studio);
            // The gain is a peak level, not a change: at the default of 0 a layer's highest sample
            // becomes 1 however quiet its source was. Layers may add up to more than 1, which
            // `record` levels afterwards.
            clip.normalise(layer.number("gain", 0));
            const Json* at = layer.find("at");
            // "at" may be missing, one number or a list. With [0, 0.5] the clip is rendered once
            // and mixed in twice.
            for (const double time :
                 at && !at->isNumber() ? at->numbers() : std::vector{layer.number("at", 0)}) {
                // Must come before `mix`, which turns the time into an unsigned count.
                if (time < 0)
                    fail(layer.where(), "starts before the sound does");
                mixed.mix(clip, time);
            }
        }
        return mixed;
    }

    Json sound_;
    fs::path folder_;
    Hash inputs_;
};

} // namespace

Jobs soundJobs(const fs::path& table) {
    Jobs jobs;
    for (const auto& [name, sound] : loadTable(table)) {
        const Recipe recipe(sound, table.parent_path());
        const std::string file = (fs::path(recipe.folder()) / name).string();
        // The job outlives this loop, so it captures copies of the recipe and the path. The path
        // is hashed too, so a sound that moves gets a different hash.
        jobs.push_back({Hash(recipe.inputs()).add(file), [=] { return Outputs{{file, recipe.record()}}; }});
    }
    return jobs;
}

} // namespace pack
