// This platform's way of asking for a permission, behind RuntimePermissionManager.
#pragma once

#include <cstdint>

namespace velmira {

class RuntimePermission final {
public:
    static RuntimePermission* getInstance();

    void requestRuntimePermissions(int requestCode, std::int64_t mask);
};

} // namespace velmira
