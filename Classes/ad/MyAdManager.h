// The route home, and the daily reset of options that were open for one day.
#pragma once

namespace velmira {

class MyAdManager final {
public:
    static MyAdManager* getInstance();

    void backHome();
    /// Unless the last daily check was today, turns OptState::OpenToday back into Open and tells the bars.
    void addLock();
};

} // namespace velmira
