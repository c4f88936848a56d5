/*
 * Keeps one paint canvas per slot name and sends brush, stroke and clearing calls to it. `bind`
 * has to come first, as the other operations find their canvas through the map it fills. The
 * canvas is a child of the given parent, while the slot shows what is painted.
 */
#include "Layer/SlotCanvases.h"

#include "Scribble/ScribbleSpineNode.h"
#include "animation/SkeletonNode.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"

namespace velmira {
namespace {

constexpr int kCanvasZ = -1000;

} // namespace

ScribbleSpineNode* SlotCanvases::bind(SkeletonNode* skeleton, std::string_view slot, const std::string& image,
                                      Scribble::BrushType type, bool fill, Node& parent) {
    // For a slot that is already bound, the type, fill and parent are ignored, and its painting is
    // not cleared here.
    if (ScribbleSpineNode* canvas = find(slot)) {
        canvas->useTarget(image);
        return canvas;
    }
    Slot* place = skeleton ? skeleton->findSlot(slot) : nullptr;
    const Texture* picture = place ? TextureCache::get().load(image) : nullptr;
    if (!picture)
        return nullptr;

    auto* canvas = ScribbleSpineNode::create(picture->size());
    canvas->setSkeletonAnimation(skeleton);
    canvas->setSlot(place);
    canvas->displaySkin();
    canvas->useTarget(image);
    canvas->useBrush(kSolidBrush, type, 1);
    canvas->setBrushSolid(true, 1);
    canvas->disable();
    // Filling replaces the solid brush set above by the image, so call `useSolidBrush` before
    // stroking a filled canvas.
    if (fill)
        canvas->fillWith(image);
    parent.addChild(canvas, kCanvasZ);
    canvases_.emplace(slot, canvas);
    return canvas;
}

ScribbleSpineNode* SlotCanvases::find(std::string_view slot) const {
    const auto found = canvases_.find(slot);
    return found == canvases_.end() ? nullptr : found->second.get();
}

void SlotCanvases::useSolidBrush(std::string_view slot, Scribble::BrushType type) {
    if (ScribbleSpineNode* canvas = find(slot))
        canvas->useBrush(kSolidBrush, type, 1);
}

void SlotCanvases::stroke(std::string_view slot, Vec2 from, Vec2 to) {
    if (ScribbleSpineNode* canvas = find(slot))
        canvas->paint(from, to);
}

void SlotCanvases::showWhole(std::string_view slot, const std::string& image) {
    if (ScribbleSpineNode* canvas = find(slot)) {
        // Without the reset, old strokes would show through the image's transparent parts.
        canvas->resetCanvas();
        canvas->paint(image);
    }
}

void SlotCanvases::remove(std::string_view slot) {
    // Once the entry is erased, the next `bind` for this slot makes a new canvas.
    if (ScribbleSpineNode* canvas = find(slot)) {
        canvas->removeFromParent();
        canvases_.erase(std::string(slot));
    }
}

} // namespace velmira
