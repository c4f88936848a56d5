#pragma once

#include "art/Palette.h"
#include "art/Sheet.h"

#include <set>

namespace pack {

class Art;

/// An element cut from its sheet with all that it refers to, as markup that stands alone.
/// Equal markup renders to equal pixels, which is how unchanged pictures are recognised.
struct Drawing {
    std::string markup;

    /// A nested <svg>, moved to the origin.
    static Drawing ofPicture(Art& art, const Element& picture);

    /// An element where it stands, even if hidden, less those of `otherParts` that lie inside it.
    static Drawing ofPart(Art& art, const Element& part, const Palette& palette,
                          const std::set<pugi::xml_node>& otherParts);

    Drawing transformed(const std::string& svgTransform) const;

    auto operator<=>(const Drawing&) const = default;
};

} // namespace pack
