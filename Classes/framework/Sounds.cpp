/*
 * Plays effects and keeps one saved switch for all sound. Switching off sets the volumes to 0 and
 * stops nothing.
 */
#include "framework/Sounds.h"

#include "audio/Audio.h"
#include "core/Settings.h"
#include "framework/Keys.h"

namespace velmira::sound {
namespace {

constexpr float kMusicVolume = 0.3f;
constexpr float kEffectsVolume = 1;

} // namespace

using engine::Audio;
using engine::Settings;

void play(std::string_view file) {
    Audio::get().playEffect(file);
}

bool isOn() {
    return Settings::get().getBool(key::kIsSound);
}

void setOn(bool on) {
    Settings::get().setBool(key::kIsSound, on);
    Settings::get().flush();
    // Reads the setting back, so the new value must be stored first.
    applySwitch();
}

void applySwitch() {
    Audio::get().setMusicVolume(isOn() ? kMusicVolume : 0);
    Audio::get().setEffectsVolume(isOn() ? kEffectsVolume : 0);
}

} // namespace velmira::sound
