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

    // One part at a time, by its slot. A slot without a canvas is left alone.

    /// Gives the slot a canvas with the picture as its target, filled with it if asked; a slot that has a
    /// canvas only takes the new target.
    void initScribbleNode(std::string_view slot, const std::string& picture, Scribble::BrushType type,
                          bool fill);
    /// The slot's strokes paint with the solid brush from now on.
    void nodeBegan(std::string_view slot);
    void nodeMove(std::string_view slot, Vec2 from, Vec2 to);
    /// The slot shows exactly this picture.
    void nodeEnd(std::string_view slot, const std::string& picture);

private:
    struct Part {
        std::string_view name;
        std::string slot;
    };

    std::string pictureOf(const Part& part, std::string_view skin) const;

    SkeletonNode* skeleton_;
    std::string pet_;
    Node& stage_;
    std::vector<Part> parts_;
    SlotCanvases canvases_;
};

} // namespace velmira
