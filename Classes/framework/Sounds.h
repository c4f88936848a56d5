// The sounds that many classes share, and the player's sound switch.
#pragma once

#include <string_view>

namespace velmira::sound {

inline constexpr std::string_view kButton = "button_common.mp3";
inline constexpr std::string_view kMainMusic = "Easy Happy Living.mp3";
inline constexpr std::string_view kMakeAndDressMusic = "make and dress.mp3";

/// Plays an effect once.
void play(std::string_view file);

/// Whether a name from the database is that of a file. Rows say "no sound" with a shorter text, such as "0".
constexpr bool isFileName(std::string_view name) {
    return name.size() >= 3;
}

bool isOn();
/// Stores the switch and sets the volumes by it.
void setOn(bool on);
/// Sets the volumes by the stored switch.
void applySwitch();

} // namespace velmira::sound
