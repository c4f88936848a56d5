#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace pack {

/// A fault in a source, with a message that begins by saying where it is.
class SourceError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(std::string_view where, fmt::format_string<Args...> what, Args&&... args) {
    throw SourceError(fmt::format("{}: {}", where, fmt::format(what, std::forward<Args>(args)...)));
}

} // namespace pack
