/*
 * Splits a line by moving a view forward over text that the caller owns and must keep alive.
 * Blanks go from the end once and from the front after each word, so an empty view means that no
 * word is left. Copying the reader is cheap, and that is how it looks ahead.
 */
#include "Words.h"

#include <fmt/core.h>

#include <ctime>
#include <utility>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
Number parse(const std::string& text) {
    if (const auto number = asNumber<Number>(text))
        return *number;
    throw Failure(fmt::format("'{}' is not a number", text));
}

} // namespace

Words::Words(std::string_view text) : rest_(text.substr(0, text.find_last_not_of(kBlanks) + 1)) {
    skipBlanks();
}

void Words::requireEnd() const {
    if (!atEnd())
        throw Failure(fmt::format("'{}' is not understood", rest_));
}

std::string Words::word() {
    if (atEnd())
        throw Failure("the line ends too soon");
    const bool quoted = rest_.starts_with('"');
    const std::size_t start = quoted ? 1 : 0;
    const std::size_t end = std::min(rest_.find_first_of(quoted ? "\"" : kBlanks, start), rest_.size());
    std::string text(rest_.substr(start, end - start));
    // Steps over the closing quote or the blank as well. Without the bound, a last word that ends
    // with the text would step past its end.
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    skipBlanks();
    return text;
}

bool Words::take(std::string_view expected) {
    Words ahead = *this;
    // Tests for the end first because word() throws there; a mismatch changes only the copy.
    if (atEnd() || ahead.word() != expected)
        return false;
    *this = ahead;
    return true;
}

float Words::number() {
    return parse<float>(word());
}

int Words::integer() {
    return parse<int>(word());
}

std::int64_t Words::localTime() {
    const std::string text = rest();
    std::tm time{};
    const char* end = ::strptime(text.c_str(), "%Y-%m-%d %H:%M", &time);
    if (!end || *end)
        throw Failure(fmt::format("'{}' is not a time such as \"2026-03-05 10:00\"", text));
    // A negative value makes mktime work out whether daylight saving time applies at that date.
    time.tm_isdst = -1;
    return std::int64_t{std::mktime(&time)} * 1000;
}

std::string Words::rest() {
    Words ahead = *this;
    const std::string first = ahead.word();
    const std::string all(std::exchange(rest_, {}));
    // `"a b"` gives `a b`, but `"a" b` comes back whole with its quotes.
    return ahead.atEnd() ? first : all;
}

void Words::skipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
}

} // namespace playtest
