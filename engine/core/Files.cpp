/*
 * Turns file names into paths, reads whole files, and replaces files by way of a temporary one. A
 * read goes through `find`, so the folders must be set before the names that depend on them are
 * used. Failed reads end in reportBad, which remembers the names it has logged.
 */
#include "core/Files.h"

#include "core/Log.h"
#include "core/Singleton.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kDoubleDensityFolder = "hd/";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string asFolder(std::string path) {
    // An empty folder stays empty, since a slash would turn it into the root of the file system.
    // As a search path it then means the package root.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

bool isFile(const std::string& path) {
    struct stat status {};
    // A folder of the same name does not count as a file.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeThrough(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // The order matters: fwrite may only fill a buffer, fflush hands that to the system, and fsync
    // waits for the storage. The first failure ends the chain, and its errno is read before the
    // file is closed.
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    return written ? std::error_code{} : lastError();
}

} // namespace

Files& Files::get() {
    return immortal<Files>();
}

void Files::setPackageRoot(std::string folder) {
    packageRoot_ = asFolder(std::filesystem::absolute(std::move(folder)));
}

void Files::setWritablePath(std::string folder) {
    writablePath_ = asFolder(std::filesystem::absolute(std::move(folder)));
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
    for (auto& folder : searchPaths_)
        folder = asFolder(folder);
}

std::optional<Files::Found> Files::find(std::string_view name) const {
    const std::string relative(name);
    if (name.starts_with('/'))
        return isFile(relative) ? std::optional(Found{relative}) : std::nullopt;

    for (const auto& folder : searchPaths_) {
        const std::string path = (folder.starts_with('/') ? folder : packageRoot_ + folder) + relative;
        // The folders end in a slash by now, so "hd/" and "art/hd/" give 2, while "uhd/" gives 1.
        if (isFile(path))
            return Found{path, folder == kDoubleDensityFolder || folder.ends_with("/hd/") ? 2 : 1};
    }
    const std::string path = packageRoot_ + relative;
    return isFile(path) ? std::optional(Found{path}) : std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto found = find(name);
    if (!found) {
        reportBad(name, "no such file");
        return std::nullopt;
    }
    const File file(std::fopen(found->path.c_str(), "rbe"));
    struct stat status {};
    if (file && ::fstat(::fileno(file.get()), &status) == 0) {
        // The size comes from the open file rather than from the path, so both belong to the same
        // file. An empty file succeeds with an empty string, as 0 bytes read equals its size.
        std::string bytes(status.st_size, '\0');
        if (std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size())
            return bytes;
    }
    reportBad(name, lastError().message());
    return std::nullopt;
}

void Files::reportBad(std::string_view name, std::string_view reason) {
    // `second` is false for a name already in the set, so a later report is dropped even if its
    // reason differs.
    if (reported_.emplace(name).second)
        log::write(log::Level::BadFile, {}, fmt::format("{}: {}", name, reason));
}

std::error_code Files::writeAtomically(const std::string& path, std::string_view bytes) {
    // Beside the target, because a rename replaces a file in one step only within one file system.
    const std::string temporary = path + ".tmp";
    std::error_code error = writeThrough(temporary, bytes);
    // Runs only after the bytes have been synced, so `path` never names a half-written file.
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace engine
