/*
 * Passes each request unchanged to RuntimePermissionJNI, which keeps JNI out of
 * RuntimePermissionManager. It holds no state, and the answer does not come back through it.
 */
#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermission.h"

#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermissionJNI.h"
#include "core/Singleton.h"

namespace velmira {

RuntimePermission* RuntimePermission::getInstance() {
    return &engine::immortal<RuntimePermission>();
}

void RuntimePermission::requestRuntimePermissions(int requestCode, std::int64_t mask) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, mask);
}

} // namespace velmira
