/*
 * Flips the setting through a static Java method, so no host object has to be bound first.
 */
#include "3rdparty_depends/EventMotionCotrol.h"

#include "3rdparty_depends/jni/JavaCall.h"
#include "core/Log.h"

namespace velmira {

void EventMotionCotrol::setMultTouch(bool enabled) {
    if (!java::callStatic("velmira/host/GameView", {"setMultTouch", "(Z)V"}, {enabled}).succeeded)
        engine::log::debug("not fount======");
}

} // namespace velmira
