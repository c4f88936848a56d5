/*
 * Hands analytics calls straight to the AnalyticsJNI singleton, which makes the Java calls. This
 * class keeps no state, so the debug flag is not cached here either: setting it and reading it are
 * both calls to the host.
 */
#include "3rdparty_depends/Analytics.h"

#include "3rdparty_depends/crossplatform/android/analytics/AnalyticsJNI.h"
#include "core/Singleton.h"

namespace velmira {

Analytics* Analytics::getInstance() {
    return &engine::immortal<Analytics>();
}

void Analytics::sendScreenEvent(const std::string& screen) {
    AnalyticsJNI::getInstance()->sendScreenEvent(screen);
}

void Analytics::sendEvent(const std::string& name, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(name, value);
}

void Analytics::sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    AnalyticsJNI::getInstance()->sendEvent(name, parameters);
}

void Analytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          std::int64_t value) {
    AnalyticsJNI::getInstance()->sendEvent(category, action, label, value);
}

void Analytics::setDebugMode(bool debugging) {
    AnalyticsJNI::getInstance()->setDebugMode(debugging);
}

bool Analytics::getDebugMode() {
    // False also stands for a call that did not succeed, so it does not prove that the host has
    // debugging off.
    return AnalyticsJNI::getInstance()->getDebugMode();
}

void Analytics::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}

} // namespace velmira
