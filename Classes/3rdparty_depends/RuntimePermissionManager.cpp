/*
 * Sends requests down through RuntimePermission to the JNI bridge. Nothing is returned here: the
 * bridge later reads resultCallback from this singleton and calls it.
 */
#include "3rdparty_depends/RuntimePermissionManager.h"

#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermission.h"
#include "core/Singleton.h"

namespace velmira {

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    return &engine::immortal<RuntimePermissionManager>();
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, std::int64_t mask) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, mask);
}

} // namespace velmira
