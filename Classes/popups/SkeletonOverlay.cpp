/*
 * Dims the scene and puts a touch listener over it that passes points, in local space, to the two
 * virtual handlers. A subclass adds its panel and then calls awaitEntrance, which needs the
 * listener made by init.
 */
#include "popups/SkeletonOverlay.h"

#include "animation/SkeletonNode.h"
#include "framework/Effects.h"
#include "framework/KxVisibleRect.h"
#include "scene/ColorLayer.h"
#include "scene/Listener.h"

namespace velmira {
namespace {
constexpr int kPanelZ = 100;
constexpr float kEntranceSeconds = 1;
} // namespace

bool SkeletonOverlay::init() {
    addChild(ColorLayer::create(kDimColor));
    guard_ = TouchListener::createBlocker();
    guard_->onBegan = [this](Touch& touch) {
        onTouchBegan(toLocal(touch.location()));
        // Claiming the touch keeps it from what lies below and lets onEnded hear its end.
        return true;
    };
    guard_->onEnded = [this](Touch& touch) { onTouchEnded(toLocal(touch.location())); };
    addListener(guard_);
    return true;
}

void SkeletonOverlay::awaitEntrance() {
    guard_->setEnabled(false);
    runAfter(kEntranceSeconds, [this] { guard_->setEnabled(true); });
}

SkeletonNode* SkeletonOverlay::addPanel(std::string_view folder, Vec2 designPoint) {
    SkeletonNode* panel = SkeletonNode::create(folder);
    // A skeleton that fails to load adds nothing, and the caller gets the null to test.
    if (panel) {
        KxVisibleRect::setPosition(panel, designPoint);
        addChild(panel, kPanelZ);
    }
    return panel;
}

} // namespace velmira
