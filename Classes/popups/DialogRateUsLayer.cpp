/*
 * Shows a skeleton panel and compares the point where a touch ends with two fixed areas. One asks
 * for the rating and closes the prompt, the other just closes it.
 */
#include "popups/DialogRateUsLayer.h"

#include "3rdparty_depends/ZintInternalLibManager.h"
#include "animation/SkeletonNode.h"
#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"

namespace velmira {
namespace {
constexpr Vec2 kPanelPoint{510, 220};
constexpr Rect kRateArea{629, 185, 98, 41};
constexpr Rect kLaterArea{445, 188, 96, 42};
} // namespace

void DialogRateUsLayer::onEnter() {
    SkeletonOverlay::onEnter();
    if (SkeletonNode* panel = addPanel("rateus", kPanelPoint)) {
        panel->setSkin("1");
        panel->addAnimation(0, "in", false);
    }
}

void DialogRateUsLayer::onTouchEnded(Vec2 point) {
    const bool rate = KxVisibleRect::getRect(kRateArea).contains(point);
    // A touch that ends outside both areas does nothing, and the prompt stays open.
    if (!rate && !KxVisibleRect::getRect(kLaterArea).contains(point))
        return;
    sound::play(sound::kButton);
    if (rate)
        ZintInternalLibManager::getInstance()->rateUs();
    removeFromParent();
}

} // namespace velmira
