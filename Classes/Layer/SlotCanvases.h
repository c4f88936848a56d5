// The paint canvases on a skeleton's slots, by slot name, as grooming and the make-over keep them.
#pragma once

#include "Prelude.h"
#include "Scribble/Scribble.h"

#include <string_view>

namespace engine {
class Node;
class SkeletonNode;
} // namespace engine

namespace velmira {

class ScribbleSpineNode;

inline constexpr auto kSolidBrush = "pen/solid_brush_64.png";

/// An operation on a slot that has no canvas does nothing.
class SlotCanvases final {
public:
    /// Makes the slot show a canvas of the image's size, with the image as its target, the solid brush and
    /// its own touch painting off. A filled canvas starts out showing the image, which is then also its
    /// brush. A slot that has a canvas only gets the new target. Null when the slot or the image does not
    /// exist.
    ScribbleSpineNode* bind(SkeletonNode* skeleton, std::string_view slot, const std::string& image,
                            Scribble::BrushType type, bool fill, Node& parent);
    ScribbleSpineNode* find(std::string_view slot) const;

    void useSolidBrush(std::string_view slot, Scribble::BrushType type);
    /// Paints from one world point to the other.
    void stroke(std::string_view slot, Vec2 from, Vec2 to);
    /// Replaces what was painted by exactly this image.
    void showWhole(std::string_view slot, const std::string& image);

    /// Takes the canvas out of its parent. The slot keeps showing what was painted.
    void remove(std::string_view slot);
    /// Forgets the canvases, which stay with their parents.
    void clear() { canvases_.clear(); }

private:
    RefMap<ScribbleSpineNode> canvases_;
};

} // namespace velmira
