// Asks the host where the feed of other games is.
#pragma once

#include <string>

namespace velmira {

class MoreGameUrl final {
public:
    /// Empty when the host has none.
    static std::string getMoreGameUrl();
};

} // namespace velmira
