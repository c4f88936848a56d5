/*
 * Tests Audio, and the Mixer beneath it, with SDL's dummy driver, so no sound hardware is needed.
 * The fixture writes silent WAV files into a temporary package folder; tests play them and compare
 * Audio's own records with what SDL_mixer reports. Audio is one shared object, so the fixture
 * closes its device after each test.
 */
#include "audio/Audio.h"

#include "audio/Mixer.h"
#include "core/Files.h"
#include "support/Support.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// SDL_mixer takes -1 as a channel number to mean all channels.
constexpr int kAllVoices = -1;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Files::get().setPackageRoot(folder_.path());
    }
    ~AudioTest() override { audio_.closeDevice(); }

    /// A silent WAV file in the mixer's own format; a second of it decodes to 176,400 bytes.
    std::string record(const std::string& name, std::uint32_t seconds = 20) const {
        // Copies the numbers in the host's byte order, which must be little-endian, as WAV
        // requires.
        const auto numbers = [](std::initializer_list<std::uint32_t> values) {
            return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
        };
        const std::uint32_t length = seconds * 176'400;
        // The 36 counts the header bytes after the length field: 4 for "WAVE", 24 for the format
        // chunk and 8 for the data chunk's head. Two of the numbers pack a pair of 16-bit fields:
        // 0x20001 is PCM with two channels, 0x100004 is 4 bytes per frame with 16 bits per sample.
        folder_.write(name, "RIFF" + numbers({length + 36}) + "WAVEfmt " +
                                numbers({16, 0x20001, 44'100, 176'400, 0x100004}) + "data" +
                                numbers({length}) + std::string(length, '\0'));
        return name;
    }

    TempDir folder_;
    LogCapture log_;
    Audio& audio_ = Audio::get();
};

TEST_F(AudioTest, WithoutADeviceItKeepsItsBooksAndReportsAMissingFileOnce) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    ASSERT_FALSE(audio_.openDevice());

    const int shower = audio_.playEffect(record("shower.wav", 1), true);
    audio_.playEffect(record("pop.wav", 1));
    audio_.playMusic(record("tune.wav", 1));
    EXPECT_THAT(audio_.loopingEffects(), ElementsAre("shower.wav"));
    EXPECT_EQ(audio_.music(), "tune.wav");
    audio_.stopEffect(shower);
    EXPECT_THAT(audio_.loopingEffects(), IsEmpty());

    // The repeated name is logged once and the empty one not at all, which leaves the single line
    // expected below.
    for (const char* file : {"absent.mp3", "absent.mp3", ""})
        EXPECT_EQ(audio_.playEffect(file), Audio::kNoEffect);
    EXPECT_THAT(audio_.playedEffects(), ElementsAre("shower.wav", "pop.wav"));
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(AudioTest, ADamagedFileIsReportedAndSilent) {
    ASSERT_TRUE(audio_.openDevice());
    // Both files exist, so they fail in decoding and not in the search for them.
    folder_.write("effect.mp3", "this is no sound");
    folder_.write("tune.mp3", "");

    EXPECT_EQ(audio_.playEffect("effect.mp3", true), Audio::kNoEffect);
    audio_.playMusic("tune.mp3");
    EXPECT_EQ(audio_.music(), "");
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("effect.mp3"), HasSubstr("tune.mp3")));
}

TEST_F(AudioTest, TheSameMusicPlaysOnAndOtherMusicStartsAtTheSetVolume) {
    audio_.setMusicVolume(0.25f);
    ASSERT_TRUE(audio_.openDevice());
    audio_.playMusic(record("a.wav", 60));
    // Jumping ahead makes a restart visible: music that began again would report a position below
    // 30.
    Mix_SetMusicPosition(30);

    audio_.playMusic("a.wav");
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 30);
    audio_.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());

    // Starts while the old music is paused, and must not inherit the pause or the position.
    audio_.playMusic(record("b.wav", 60));
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 30);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_F(AudioTest, AFloodOfEffectsSparesALoopAndAnOldIdStopsNoNewerEffect) {
    ASSERT_TRUE(audio_.openDevice());
    audio_.setEffectsVolume(0);
    const int loop = audio_.playEffect(record("loop.wav"), true);
    const int crowdedOut = audio_.playEffect(record("pop.wav"));
    // Far more effects than there are voices: each must still get an id, at the cost of older
    // ones. At 20 seconds apiece, none should end by itself during the test.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(audio_.playEffect("pop.wav"), Audio::kNoEffect);
    const int voices = Mix_Playing(kAllVoices);
    EXPECT_EQ(Mix_Volume(kAllVoices, -1), 0);

    // This id lost its voice in the flood, so stopping it must not silence the newer effect
    // playing there.
    audio_.stopEffect(crowdedOut);
    EXPECT_EQ(Mix_Playing(kAllVoices), voices);
    audio_.stopEffect(loop);
    // One voice fewer shows that the loop had survived until now.
    EXPECT_EQ(Mix_Playing(kAllVoices), voices - 1);

    audio_.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(kAllVoices), voices - 1);
    audio_.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(kAllVoices), 0);
}

TEST_F(AudioTest, TheCacheIsBoundedYetCutsNoEffectShort) {
    const auto mixer = Mixer::open();
    constexpr int kEffects = 8;
    for (int id = 1; id <= kEffects; ++id) {
        // Each file decodes to 20 * 176,400 = 3,528,000 bytes, so the eight come to 28,224,000.
        const std::string name = record(fmt::format("{}.wav", id));
        ASSERT_TRUE(mixer->playEffect(id, name, folder_.path() + name, true));
    }
    EXPECT_LE(mixer->cachedBytes(), Mixer::kCacheBytes);
    // The lower bound rules out a cache that keeps its limit by dropping nearly everything.
    EXPECT_GT(mixer->cachedBytes(), Mixer::kCacheBytes / 2);
    EXPECT_EQ(Mix_Playing(kAllVoices), kEffects);
}

} // namespace
