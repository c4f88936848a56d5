// The privacy policy, whose address is a setting of the host.
#pragma once

namespace velmira {

class PrivacyPolicy final {
public:
    /// Has the host open it in the browser.
    static void open();
};

} // namespace velmira
