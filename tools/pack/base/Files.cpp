/*
 * Reads, writes and lists files; one that cannot be opened or written is reported through fail(),
 * while a folder that does not exist lists as empty.
 */
#include "base/Files.h"

#include "base/SourceError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(path.string(), "cannot be read");
    std::ostringstream bytes;
    // An empty file sets the fail bit of the string stream, which is not tested, so the result is
    // an empty text.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path unfinished = path.string() + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    out << bytes;
    // Closing flushes the stream, so the one test after it catches a failed open, write or flush.
    // Only then does the rename replace an older file.
    out.close();
    if (!out)
        fail(path.string(), "cannot be written");
    fs::rename(unfinished, path);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            files.push_back(entry.path());
    }
    // The iterator gives entries in no set order.
    std::ranges::sort(files);
    return files;
}

} // namespace pack
