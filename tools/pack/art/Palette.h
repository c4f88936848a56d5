#pragma once

#include "base/Colour.h"

#include <map>

namespace pack {

class Json;

/// Recolours a drawing by swapping some of its colours for others.
class Palette final {
public:
    Palette() = default;
    explicit Palette(const Json& colours);

    /// The palette that applies this one first and `next` to the result.
    Palette then(const Palette& next) const;

    /// Swaps the hex colours in the value of an SVG attribute.
    std::string recolour(std::string value) const;

    auto operator<=>(const Palette&) const = default;

private:
    std::map<Colour, Colour> swaps_;
};

} // namespace pack
