/*
 * Stores encoded images on the host's shared storage without overwriting a file. savePhoto asks
 * the host for the root, makes the album folder, encodes the image and tries names until writeNew
 * creates one.
 */
#include "3rdparty_depends/ZintFileUtility.h"

#include "3rdparty_depends/ZintInternalLibManager.h"
#include "core/Log.h"
#include "graphics/Image.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace velmira {
namespace {

constexpr mode_t kOpenToAll = 0777;

/// Fails with `file_exists` rather than replace a file, and leaves no half-written one.
std::error_code writeNew(const std::string& path, std::string_view bytes) {
    // The `x` makes the open fail if the file exists, so the check and the creation are one step.
    std::FILE* file = std::fopen(path.c_str(), "wbxe");
    if (!file)
        return {errno, std::generic_category()};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed after a short write too. It also flushes, so
    // a full disk may show only here.
    if (std::fclose(file) == 0 && written)
        return {};
    // Taken before std::remove, which may change errno.
    const std::error_code error(errno, std::generic_category());
    std::remove(path.c_str());
    return error;
}

} // namespace

std::string ZintFileUtility::getStoragePath() {
    return ZintInternalLibManager::getInstance()->getSDCardPath();
}

bool ZintFileUtility::createDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), kOpenToAll) != 0)
        return errno == EEXIST;
    // Undoes the file-mode mask, which cannot be lifted for one thread alone.
    ::chmod(path.c_str(), kOpenToAll);
    return true;
}

ZintFileUtility::SavedPhoto ZintFileUtility::savePhoto(const Image* image, const std::string& folder,
                                                       const std::string& name) {
    const std::string storage = getStoragePath();
    if (storage.empty())
        return {};
    // The result can be ignored: without the folder, writeNew fails and its error is logged.
    createDirectory(storage + '/' + folder);

    const std::string stem = storage + '/' + folder + '/' + name;
    std::string path = stem + ".jpg";
    const auto jpeg = image ? image->encode(Image::Format::Jpeg) : std::nullopt;
    if (!jpeg)
        return {path, false};

    std::error_code error;
    // If 17.jpg is taken, 17-2.jpg and then 17-3.jpg are tried. Any other error ends the loop.
    for (int copy = 2; (error = writeNew(path, *jpeg)) == std::errc::file_exists; ++copy)
        path = fmt::format("{}-{}.jpg", stem, copy);
    if (error)
        log::error("cannot save {}: {}", path, error.message());
    return {path, !error};
}

} // namespace velmira
