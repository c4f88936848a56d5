// Reads the words of one script line from left to right. Double quotes keep a word with blanks together.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// A line that is wrong, or an expectation that is not met.
using Failure = std::runtime_error;

/// Nothing unless the whole text is such a number.
template <class Number>
std::optional<Number> asNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Whatever takes a word throws a Failure when there is none of that kind.
class Words final {
public:
    explicit Words(std::string_view text);

    bool atEnd() const { return rest_.empty(); }
    void requireEnd() const;

    std::string word();
    /// Takes the next word only if it is this one.
    bool take(std::string_view expected);
    float number();
    int integer();
    /// "2026-03-05 10:00" in local time, as milliseconds since the epoch.
    std::int64_t localTime();
    /// All that is left, without the quotes if it is one quoted word.
    std::string rest();

private:
    void skipBlanks();

    std::string_view rest_;
};

} // namespace playtest
