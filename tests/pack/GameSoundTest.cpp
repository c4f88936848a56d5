// Measures the game's own packed sound.
#include "base/Files.h"
#include "base/Table.h"
#include "support/Support.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <span>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 44100;
// The two channels alternate in the samples, so one second takes 88200 values.
constexpr int kChannels = 2;

using Samples = std::vector<int16_t>;

struct Sound {
    std::string path;
    // Zero stands for a sound that is not meant to loop.
    double loopSeconds;
};

// The names come from the source tables, but the paths point at the packed files, so a sound that
// is listed and not packed shows up as a failed measurement.
std::vector<Sound> allSounds() {
    std::vector<Sound> sounds;
    for (const fs::path& table : pack::listFiles(support::fixturesDir() + "../../content/sound", ".json")) {
        for (const auto& [name, recipe] : pack::loadTable(table))
            sounds.push_back({fs::path(support::contentDir()) / recipe.text("folder", "") / name,
                              recipe.number("loop", 0)});
    }
    return sounds;
}

/// One figure of what sox's "stats" says about a file after some effects, in decibels.
double measure(const std::string& path, const std::string& effects, const std::string& figure) {
    // The path travels in the environment and is quoted in the command, so spaces or quotes in a
    // file name cannot break the shell's line. The effects are pasted in as they are.
    setenv("MEASURED", path.c_str(), 1);
    // sox writes its statistics to the error stream, while popen reads only standard output, hence
    // the redirection.
    const std::string command = "sox \"$MEASURED\" -n " + effects + " stats 2>&1";
    const std::shared_ptr<FILE> output(popen(command.c_str(), "r"), pclose);
    for (char line[200]; std::fgets(line, sizeof line, output.get());) {
        // The label is followed by one column for the whole file and then one for each channel.
        // From "Pk lev dB  -3.01  -3.01  -4.20" stod takes the first, -3.01. It also reads "-inf",
        // the level of pure silence.
        if (std::string_view(line).starts_with(figure))
            return std::stod(line + figure.size());
    }
    // Every comparison with NAN is false, so a figure that was not found fails the caller's
    // limits.
    return NAN;
}

// The sum is kept as a double, because a few full-scale squares would already overflow an int. For
// 3 and 4 the result is the root of 25 / 2, about 3.54. An empty span gives NAN.
double rms(std::span<const int16_t> samples) {
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// What SDL2_mixer sends to the speakers while it plays a file in a loop, from the first sound on.
class Recording {
public:
    Recording(const std::string& path, bool asMusic, size_t length) : length_(length) {
        // This driver takes sound as fast as it is mixed.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        // With no changes allowed, SDL converts to this format whatever the device prefers, so
        // listen can read the bytes as 16-bit stereo.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0)
            throw std::runtime_error(Mix_GetError());
        // Set before anything plays, so the start of the sound is not missed.
        Mix_SetPostMix(listen, this);
        Mix_Music* music = asMusic ? Mix_LoadMUS(path.c_str()) : nullptr;
        Mix_Chunk* effect = asMusic ? nullptr : Mix_LoadWAV(path.c_str());
        // Zero means success for both calls: Mix_PlayMusic returns 0, and Mix_PlayChannel returns
        // the channel, which is 0 as asked. A file that did not load gives -1, the wait is
        // skipped, and the recording stays empty for the caller to notice.
        if ((asMusic ? Mix_PlayMusic(music, -1) : Mix_PlayChannel(0, effect, -1)) == 0)
            full_.get_future().wait();
        Mix_FreeMusic(music);
        Mix_FreeChunk(effect);
        // Closing the device ends the callbacks, so nothing writes to the samples once the
        // constructor has returned.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    const Samples& samples() const { return samples_; }

private:
    static void listen(void* self, Uint8* bytes, int size) {
        Recording& recording = *static_cast<Recording*>(self);
        const std::span heard(reinterpret_cast<const int16_t*>(bytes),
                              static_cast<size_t>(size) / sizeof(int16_t));
        // Runs on the audio thread. Buffers of pure silence are dropped until the first sound, and
        // everything is dropped once there is enough.
        if (recording.samples_.size() >= recording.length_ || (recording.samples_.empty() && rms(heard) == 0))
            return;
        recording.samples_.insert(recording.samples_.end(), heard.begin(), heard.end());
        // Reached only once, thanks to the check above. That matters because a promise throws when
        // it is set a second time.
        if (recording.samples_.size() >= recording.length_)
            recording.full_.set_value();
    }

    size_t length_;
    Samples samples_;
    std::promise<void> full_;
};

TEST(GameSound, IsLevelledAndNeverClips) {
    const std::vector<Sound> sounds = allSounds();
    ASSERT_THAT(sounds, Not(IsEmpty()));
    for (const Sound& sound : sounds) {
        const double peak = measure(sound.path, "", "Pk lev dB");
        // Files named "0.mp3" must be silence itself. All others keep at least 1.5 dB below full
        // scale.
        EXPECT_THAT(peak, Lt(sound.path.ends_with("/0.mp3") ? -90 : -1.5)) << sound.path;
        if (sound.path.ends_with("/0.mp3"))
            continue;
        // Only what a small speaker can play counts.
        EXPECT_THAT(measure(sound.path, "highpass 150 pad 0.5 0.5", "RMS Pk dB"), AllOf(Gt(-24), Lt(-10)))
            << sound.path;
    }
}

TEST(GameSound, LoopsComeRoundWithoutAGap) {
    // A twentieth of a second: 44100 * 2 / 20 = 4410 values. The four stretches compared below
    // make 0.2 seconds.
    constexpr size_t kStretch = kSampleRate * kChannels / 20;
    int pieces = 0;
    for (const Sound& sound : allSounds()) {
        if (sound.loopSeconds == 0)
            continue;
        SCOPED_TRACE(sound.path);
        const bool isMusic = sound.loopSeconds >= 45;
        pieces += isMusic;
        // Rounded to whole frames before it is multiplied, so that left is compared with left. A
        // loop of 1.5 seconds gives 66150 frames and 132300 values.
        const auto period = static_cast<size_t>(std::lround(sound.loopSeconds * kSampleRate)) * kChannels;
        const Recording recording(sound.path, isMusic, period + 4 * kStretch);
        ASSERT_GE(recording.samples().size(), period + 4 * kStretch);
        const std::span<const int16_t> heard = recording.samples();

        // An encoder's padding would put the second round out of step with the first.
        Samples difference;
        for (size_t i = 0; i < 4 * kStretch; ++i)
            difference.push_back(static_cast<int16_t>(heard[i] - heard[period + i]));
        // The two rounds may differ by a hundredth of the sound's own level, which is 40 dB below
        // it.
        EXPECT_LT(rms(difference), rms(heard.first(4 * kStretch)) / 100);
        if (isMusic) {
            // The last 50 ms before the seam must reach a tenth of the average level. Two rounds
            // that end in the same silence would pass the comparison above.
            EXPECT_GT(rms(heard.subspan(period - kStretch, kStretch)), rms(heard) / 10)
                << "it plays up to the seam";
        }
    }
    EXPECT_EQ(pieces, 2);
}

} // namespace
