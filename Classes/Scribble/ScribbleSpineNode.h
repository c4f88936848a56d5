// A paint canvas that a skeleton's slot shows, and that keeps itself over the slot so that strokes land
// there.
#pragma once

#include "Scribble/ScribbleTouchNode.h"

namespace engine {
class AtlasPage;
class AtlasRegion;
class SkeletonNode;
class Slot;
} // namespace engine

namespace velmira {

/// Set the skeleton and one of its slots, call `displaySkin`, and add the canvas anywhere but below that
/// skeleton. It is never drawn itself, and its touch listener does not swallow.
class ScribbleSpineNode final : public ScribbleTouchNode {
public:
    static ScribbleSpineNode* create(Size size);
    using ScribbleTouchNode::init;
    bool init(Size size) override;

    /// The canvas cached under the name, or else a new one of that size, which is then cached.
    static ScribbleSpineNode* create(Size size, std::string_view name);
    static ScribbleSpineNode* getScribbleNodeIncache(std::string_view name);
    static void removeScribbleNodeInCache(std::string_view name);
    /// Empties the whole cache, whatever the name.
    static void clearScribbleNodeInCache(std::string_view name);

    SkeletonNode* getSkeletonAnimation() const;
    void setSkeletonAnimation(SkeletonNode* skeleton);
    Slot* getSlot() const { return slot_; }
    void setSlot(Slot* slot) { slot_ = slot; }

    /// Makes the slot's present attachment show this canvas. It goes on doing so after the canvas has gone.
    void displaySkin();
    RefPtr<AtlasPage> createScribbleAtlasPage() const;
    static void displayScribbleAtlasPage(AtlasPage* page, AtlasRegion* region);

    using ScribbleTouchNode::paint;
    void paint(Vec2 point) override;
    void paint(Vec2 from, Vec2 to) override;
    void paint(const std::vector<Vec2>& points) override;

    void update(float seconds) override;
    void visit(Renderer&, const Affine&) override {}

private:
    /// Places the canvas over the slot. False when there is nothing to follow.
    bool follow();
    /// The world point of the flat canvas whose pixel the slot shows at `point`.
    Vec2 unbend(Vec2 point) const;

    RefPtr<SkeletonNode> skeleton_;
    Slot* slot_ = nullptr;
    /// The attachment's, in the world; kept so that following allocates nothing.
    std::vector<Vec2> vertices_;
};

} // namespace velmira
