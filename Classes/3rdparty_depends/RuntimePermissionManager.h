// Asks the host for a permission and delivers the answer on the engine thread.
#pragma once

#include <cstdint>
#include <functional>

namespace velmira {

class RuntimePermissionManager final {
public:
    /// The mask bit of the permission to write to the photo album.
    static constexpr std::int64_t kWriteAlbum = 0x800000;

    static RuntimePermissionManager* getInstance();

    /// The answer comes in a later frame; without a host it never comes.
    void requestRuntimePermissions(int requestCode, std::int64_t mask);

    /// Hears every answer until it is replaced. Whoever sets it clears it on leaving; answers are then
    /// dropped.
    std::function<void(int requestCode, bool granted)> resultCallback;
};

} // namespace velmira
