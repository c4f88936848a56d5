// A pet's fur as the make-over dyes it: a canvas on every body part, into which another skin is rubbed.
#pragma once

#include "Layer/SlotCanvases.h"

namespace velmira {

/// A skin is a folder of part pictures inside the pet's folder. A part that the skeleton or the skin lacks is
/// left out.
class DyeCoat final {
public:
    /// Shows the pet's own colours. The canvases become children of `stage`, which must outlive this.
    DyeCoat(SkeletonNode* skeleton, std::string_view pet, Node& stage);

    /// Makes the strokes that follow paint this skin.
    void load(std::string_view skin);
    /// From one world point to the other.
    void stroke(Vec2 from, Vec2 to);
    /// Replaces whatever was painted by the whole skin.
    void show(std::string_view skin);

private:
    struct Part {
        std::string_view name;
        std::string slot;
    };

    void bind(const Part& part, std::string_view skin, bool fill);
    std::string pictureOf(const Part& part, std::string_view skin) const;

    SkeletonNode* skeleton_;
    std::string pet_;
    Node& stage_;
    std::vector<Part> parts_;
    SlotCanvases canvases_;
};

} // namespace velmira
