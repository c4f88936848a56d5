// Tells the host which screens are seen and what happens on them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace velmira {

/// Without a host it does nothing, silently.
class Analytics final {
public:
    static Analytics* getInstance();

    void sendScreenEvent(const std::string& screen);
    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);

    void setDebugMode(bool debugging);
    bool getDebugMode();
    void endSession();
};

} // namespace velmira
