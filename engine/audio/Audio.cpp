/*
 * Records what is asked for and hands it on to the Mixer when one is open. A file name is first
 * resolved to a path, so a missing file fails the same way with or without a device. Music is
 * tracked by name and looping effects by id, while volumes are stored here and given to each mixer
 * that opens.
 */
#include "audio/Audio.h"

#include "audio/Mixer.h"
#include "core/Files.h"
#include "core/Singleton.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kRememberedEffects = 512;

/// Empty when there is nothing to play.
std::string pathOf(std::string_view file) {
    if (file.empty())
        return {};
    if (const auto found = Files::get().find(file))
        return found->path;
    Files::get().reportBad(file, "no such file");
    return {};
}

} // namespace

Audio& Audio::get() {
    return immortal<Audio>();
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!mixer_)
        mixer_ = Mixer::open();
    // A new mixer knows nothing of volumes set earlier, so both are sent again.
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
    return mixer_ != nullptr;
}

void Audio::closeDevice() {
    // Stopping also empties music_ and loopsById_, so nothing is listed as sounding after the
    // device is gone.
    stopMusic();
    stopAllEffects();
    mixer_.reset();
}

void Audio::playMusic(std::string_view file, bool loop) {
    // With a mixer the name alone is not enough: music played once may have ended while music_
    // still names it, and then it has to start afresh.
    if (file == music_ && (!mixer_ || mixer_->hasMusic()))
        return resumeMusic();

    // Copied because `file` may be a view of music_ itself, as when a caller passes music(), and
    // stopMusic clears that string.
    const std::string name(file);
    stopMusic();
    const std::string path = pathOf(name);
    if (!path.empty() && (!mixer_ || mixer_->playMusic(name, path, loop)))
        music_ = name;
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (mixer_)
        mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (mixer_)
        mixer_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (mixer_)
        mixer_->setMusicVolume(musicVolume_);
}

int Audio::playEffect(std::string_view file, bool loop) {
    const std::string path = pathOf(file);
    // Taken even if the effect then fails, so a later effect has a higher id. Mixer::takeVoice
    // relies on that to find the oldest.
    const int id = ++lastEffectId_;
    if (path.empty() || (mixer_ && !mixer_->playEffect(id, file, path, loop)))
        return kNoEffect;
    if (loop)
        loopsById_.emplace(id, file);
    remember(file);
    return id;
}

void Audio::stopEffect(int id) {
    loopsById_.erase(id);
    // A voice that was never used also has the id 0, so kNoEffect must not reach the mixer's
    // search.
    if (mixer_ && id != kNoEffect)
        mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
    loopsById_.clear();
    if (mixer_)
        mixer_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    effectsPaused_ = true;
    if (mixer_)
        mixer_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    effectsPaused_ = false;
    if (mixer_)
        mixer_->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (mixer_)
        mixer_->setEffectsVolume(effectsVolume_);
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> files;
    files.reserve(loopsById_.size());
    for (const auto& [id, file] : loopsById_)
        files.push_back(file);
    return files;
}

void Audio::remember(std::string_view file) {
    played_.emplace_back(file);
    // At the limit each new effect pushes out the oldest: the 513th removes the first.
    if (played_.size() > kRememberedEffects)
        played_.erase(played_.begin());
}

} // namespace engine
