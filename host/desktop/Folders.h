// Where the desktop keeps things: the game's own files beside the program, the player's in the home folder.
#pragma once

#include <filesystem>

namespace desktop::folders {

std::filesystem::path content();
/// Holds libvelmira.so and host.jar.
std::filesystem::path libraries();

/// The game's folder in the XDG data directory.
std::filesystem::path saves();
/// The user's Pictures folder, under whatever name their desktop gives it.
std::filesystem::path pictures();

} // namespace desktop::folders
