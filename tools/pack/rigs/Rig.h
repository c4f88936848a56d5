#pragma once

#include "art/Frame.h"
#include "art/Palette.h"
#include "art/Sheet.h"

#include <set>

namespace pack {

class Art;
class Json;

/// The figure that a rig file describes, checked against its sheet. All places are in sheet coordinates.
struct Rig {
    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        Point pivot;
    };

    struct Attachment {
        std::string name;
        std::optional<Element> part;
    };

    struct Mesh {
        int columns = 1;
        int rows = 1;
        std::vector<size_t> bones;
    };

    struct Slot {
        std::string where;
        std::string name;
        size_t bone = 0;
        std::vector<Attachment> attachments;
        std::optional<Frame> frame;
        bool blank = false;
        bool hidden = false;
        bool additive = false;
        Colour colour;
        Point offset;
        double detail = 1;
        std::optional<Mesh> mesh;
        std::vector<double> box;
    };

    struct Skin {
        std::string name;
        Palette palette;
        std::map<pugi::xml_node, Element> replacements;
    };

    /// A loose picture.
    struct Picture {
        std::string file;
        std::optional<size_t> slot;
        std::optional<Frame> frame;
        std::optional<Element> part;
        std::string transform;
        bool figure = false;
        size_t skin = 0;
        Palette palette;
        std::optional<Colour> silhouette;
        bool withTwin = true;
        /// Makes it an icon: a square of this side that its ink fills, whatever the frame.
        std::optional<int> iconSide;
    };

    /// Parents come first.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The first is "default": the figure as drawn.
    std::vector<Skin> skins;
    std::vector<Picture> pictures;
    /// Optional slots whose part the sheet lacks.
    std::set<std::string> droppedSlots;
    /// Every element that is cut out by itself.
    std::set<pugi::xml_node> parts;

    static Rig read(const Json& source, Art& art);

    /// A place on the sheet in a bone's space, where y is up.
    Point inBone(size_t bone, Point point) const {
        return {point.x - bones[bone].pivot.x, bones[bone].pivot.y - point.y};
    }
};

/// Where the item of a name is in a list.
template <typename Named>
std::optional<size_t> indexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

} // namespace pack
