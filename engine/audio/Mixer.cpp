/*
 * Drives SDL_mixer with one streamed piece of music and a fixed set of voices for effects. An
 * effect's path goes through decode, which finds its samples in the cache or loads them, and
 * takeVoice then chooses where they play. A voice's index in voices_ is also its SDL_mixer
 * channel, so the two must stay in step.
 */
#include "audio/Mixer.h"

#include "core/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryVoice = -1;
constexpr int kEndlessly = -1;

int toMixerVolume(float volume) {
    // Rounds to the nearest step: 0.7 of MIX_MAX_VOLUME, which is 128, is 89.6 and becomes 90,
    // where a bare cast would give 89.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool reportUndecodable(std::string_view name) {
    Files::get().reportBad(name, Mix_GetError());
    return false;
}

} // namespace

struct Mixer::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // No Mixer exists yet whose destructor would undo the initialisation above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : music_(std::make_unique<Music>()) {
    Mix_AllocateChannels(kVoices);
}

Mixer::~Mixer() {
    // The stream, and with voices and cache the last shares in the samples, must be released while
    // SDL_mixer is still open.
    music_.reset();
    voices_ = {};
    cache_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(std::string_view name, const std::string& path, bool loop) {
    music_->stream.reset(Mix_LoadMUS(path.c_str()));
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), loop ? kEndlessly : 0) != 0)
        return reportUndecodable(name);
    return true;
}

bool Mixer::hasMusic() const {
    return Mix_PlayingMusic() != 0;
}

void Mixer::stopMusic() {
    // Mix_FreeMusic halts the music if it is playing, so no separate halt is needed.
    music_->stream.reset();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}

bool Mixer::playEffect(int id, std::string_view name, const std::string& path, bool loop) {
    const auto samples = decode(path);
    if (!samples)
        return reportUndecodable(name);
    const int voice = takeVoice();
    // The voice may still be busy. It has to fall silent before the assignment below, which can
    // free the samples it was playing.
    Mix_HaltChannel(voice);
    voices_[voice] = {id, loop, samples};
    return Mix_PlayChannel(voice, samples.get(), loop ? kEndlessly : 0) == voice;
}

void Mixer::stopEffect(int id) {
    // A finished effect keeps its id here until its voice is taken again; halting that idle
    // channel does nothing.
    const auto voice = std::ranges::find(voices_, id, &Voice::effectId);
    if (voice != voices_.end())
        Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kEveryVoice);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryVoice, toMixerVolume(volume));
}

std::size_t Mixer::cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& effect : cache_)
        bytes += effect.samples->alen;
    return bytes;
}

std::shared_ptr<Mix_Chunk> Mixer::decode(const std::string& path) {
    if (const auto cached = std::ranges::find(cache_, path, &Decoded::path); cached != cache_.end()) {
        // Moves the entry to the front without copying it, and `cached` stays valid.
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->samples;
    }
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (samples)
        cache_.push_front({path, samples});
    // An effect larger than kCacheBytes empties the whole cache, itself included, and the loop
    // ends at 0 bytes. The caller's share still keeps its samples alive.
    while (cachedBytes() > kCacheBytes)
        cache_.pop_back();
    return samples;
}

int Mixer::takeVoice() {
    for (int voice = 0; voice < kVoices; ++voice)
        if (!Mix_Playing(voice))
            return voice;
    // False sorts before true, then the lower id wins: of (false, 9), (true, 3) and (false, 7) the
    // last gives way. A loop is cut off only when every voice loops.
    const auto claim = [](const Voice& voice) { return std::pair(voice.loops, voice.effectId); };
    return static_cast<int>(std::ranges::min_element(voices_, {}, claim) - voices_.begin());
}

} // namespace engine
