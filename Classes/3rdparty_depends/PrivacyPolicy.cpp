/*
 * Has a static Java method open the policy; a call that does not succeed is only logged.
 */
#include "3rdparty_depends/PrivacyPolicy.h"

#include "3rdparty_depends/jni/JavaCall.h"
#include "core/Log.h"

namespace velmira {

void PrivacyPolicy::open() {
    if (!java::callStatic("velmira/host/Addresses", {"openPrivacyPolicy", "()V"}).succeeded)
        engine::log::info("there is no host to open the privacy policy");
}

} // namespace velmira
