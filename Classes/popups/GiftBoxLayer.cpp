/*
 * Takes a gift box through two pairs of animations, each a single run followed by a loop. Entering
 * starts the drop, the first touch starts the opening, and the next one closes the overlay after a
 * pause.
 */
#include "popups/GiftBoxLayer.h"

#include "animation/SkeletonNode.h"
#include "core/Log.h"
#include "framework/KxVisibleRect.h"
#include "scene/Listener.h"
#include "scene/Scene.h"

namespace velmira {
namespace {
constexpr float kCloseSeconds = 1;
}

Scene* GiftBoxLayer::scene() {
    return Scene::createWith(create());
}

void GiftBoxLayer::onEnter() {
    SkeletonOverlay::onEnter();
    log::debug("**************{}", boxIndex_);
    box_ = addPanel("gift/box", kDesignCentre);
    if (box_)
        box_->setSkin(std::to_string(boxIndex_));
    play("aniDrop", "aniDropstandby");
    awaitEntrance();
}

void GiftBoxLayer::play(std::string_view once, std::string_view thenLooping) {
    // Without a box the touches and the closing still work, only unseen.
    if (!box_)
        return;
    box_->setAnimation(0, once, false);
    box_->addAnimation(0, thenLooping, true);
}

void GiftBoxLayer::onTouchBegan(Vec2) {
    if (!std::exchange(isOpen_, true)) {
        play("aniOpen", "aniOpenstandby");
    } else {
        // Further touches would each start another timer, and callBack could run more than once.
        guard_->setEnabled(false);
        runAfter(kCloseSeconds, [this] { close(); });
    }
}

void GiftBoxLayer::close() {
    if (callBack)
        callBack();
    removeFromParent();
}

} // namespace velmira
