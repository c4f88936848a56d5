// Files on the device's shared storage, where the photo album is.
#pragma once

#include <string>

namespace engine {
class Image;
}

namespace velmira {

class ZintFileUtility final {
public:
    struct SavedPhoto {
        std::string path; ///< Where it is or would have been; empty when there is no storage.
        bool succeeded = false;
    };

    /// Empty when the host has no storage.
    static std::string getStoragePath();
    /// True when the folder was made or was there already.
    static bool createDirectory(const std::string& path);
    /// Writes `name`.jpg into `folder` of the storage. A name that is taken gets a number: no file is
    /// replaced.
    static SavedPhoto savePhoto(const engine::Image* image, const std::string& folder,
                                const std::string& name);
};

} // namespace velmira
