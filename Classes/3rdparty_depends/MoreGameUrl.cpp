/*
 * Fetches the address with a static Java call and logs it only when that call succeeded.
 */
#include "3rdparty_depends/MoreGameUrl.h"

#include "3rdparty_depends/jni/JavaCall.h"
#include "core/Log.h"

namespace velmira {

std::string MoreGameUrl::getMoreGameUrl() {
    const auto answer =
        java::callStatic("velmira/host/Addresses", {"getMoreGameUrl", "()Ljava/lang/String;"});
    // A failed call becomes the empty string here.
    std::string address = answer.valueOr(std::string());
    if (answer.succeeded)
        engine::log::debug("{}", address);
    return address;
}

} // namespace velmira
