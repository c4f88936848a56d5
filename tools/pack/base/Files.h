#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string readFile(const fs::path& path);

/// Makes the folders on the way, and never leaves half a file under the name.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files below a folder, in name order; an empty extension matches all.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension);

} // namespace pack
