/*
 * Builds a map of colour swaps from a JSON object, chains two maps into one, and applies a map to
 * the hex colours in a text. Colours are compared as values, so #f00, #FF0000 and #ff0000ff match
 * the same swap.
 */
#include "art/Palette.h"

#include "base/Json.h"
#include "base/SourceError.h"

namespace pack {

Palette::Palette(const Json& colours) {
    for (const Json& swap : colours.members()) {
        const std::optional<Colour> from = Colour::parse(swap.key());
        if (!from)
            fail(swap.where(), "the key must be a colour in hex");
        swaps_[*from] = swap.colour();
    }
}

Palette Palette::then(const Palette& next) const {
    Palette both = next;
    // With #f00 to #00f here and #00f to #0f0 in the next, #f00 ends as #0f0. An entry here
    // replaces the next one's entry for the same colour.
    for (const auto& [from, to] : swaps_)
        both.swaps_[from] = next.swaps_.contains(to) ? next.swaps_.at(to) : to;
    return both;
}

std::string Palette::recolour(std::string value) const {
    for (size_t at = value.find('#'); at != value.npos; at = value.find('#', at + 1)) {
        const size_t length = value.find_first_not_of("0123456789abcdefABCDEF", at + 1) - at;
        const std::optional<Colour> colour = Colour::parse(std::string_view(value).substr(at, length));
        // An opaque result loses its alpha digits, so #00ff00ff is written as #00ff00. The search
        // goes on behind its #, so a swapped colour is not swapped again.
        if (const auto swap = colour ? swaps_.find(*colour) : swaps_.end(); swap != swaps_.end()) {
            const std::string hex = swap->second.hex();
            value.replace(at, length, hex.ends_with("ff") ? hex.substr(0, hex.size() - 2) : hex);
        }
    }
    return value;
}

} // namespace pack
