/*
 * Finds the game's own folders from the place of the running program, and the player's from the
 * XDG settings with fallbacks in the home folder.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

namespace desktop::folders {
namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    // The link leads to the program's file, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// Only an absolute path counts.
fs::path fromEnvironment(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? fs::path(value) : fallback;
}

fs::path home() {
    // The account's entry stands in when HOME is missing or not absolute, and the working
    // directory when there is no entry.
    const passwd* user = ::getpwuid(::getuid());
    return fromEnvironment("HOME", user ? user->pw_dir : fs::current_path());
}

} // namespace

fs::path content() {
    return (programFolder() / VELMIRA_CONTENT_FROM_BIN).lexically_normal();
}

fs::path libraries() {
    return programFolder().parent_path() / "lib";
}

fs::path saves() {
    return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "pet-velmira";
}

fs::path pictures() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";

    std::ifstream userFolders(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kKey))
            continue;
        // Takes what lies between the quotes. Without a closing one, `rfind` finds the opening
        // quote, the count wraps round to the largest value and the rest of the line is taken.
        std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (folder.starts_with(kHome))
            folder.replace(0, kHome.size(), home());
        if (folder.starts_with('/'))
            return folder;
    }
    return home() / "Pictures";
}

} // namespace desktop::folders
