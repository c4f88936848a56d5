/*
 * Does small parsing steps on plain text, without keeping state between calls.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pack {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end. Splitting " a b , c,," at commas
        // gives "a b" and "c".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(kSpace); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kSpace) + 1 - first));
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so `to` may contain `from`: "aa" with "a" to
    // "ab" gives "abab". `from` must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Leftover characters, as in "1.5x", are refused, and so are "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

size_t lineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<size_t>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace pack
