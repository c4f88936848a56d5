#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace pack {

/// A running fingerprint of a sequence of texts.
class Hash final {
public:
    Hash& add(std::string_view text) {
        value_ = (value_ ^ (value_ >> 29) ^ std::hash<std::string_view>{}(text)) * 0x9e3779b97f4a7c15;
        return *this;
    }

    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0;
};

} // namespace pack
