/*
 * Hands out the one UserManager that its callers share.
 */
#include "framework/UserManager.h"

#include "core/Singleton.h"

namespace velmira {

UserManager* UserManager::getInstance() {
    return &immortal<UserManager>();
}

} // namespace velmira
