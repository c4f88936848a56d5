#include "popups/GiftBoxLayer.h"

#include "animation/SkeletonNode.h"
#include "core/Log.h"
#include "framework/Effects.h"
#include "framework/KxVisibleRect.h"
#include "scene/ColorLayer.h"
#include "scene/Listener.h"
#include "scene/Scene.h"

namespace velmira {
namespace {

constexpr int kBoxZ = 100;
constexpr float kDropSeconds = 1;
constexpr float kCloseSeconds = 1;

} // namespace

Scene* GiftBoxLayer::scene() {
    return Scene::createWith(create());
}

bool GiftBoxLayer::init() {
    addChild(ColorLayer::create(kDimColor));
    listener_ = TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](Touch&) {
        onTap();
        return true;
    };
    listener_->setEnabled(false);
    addListener(listener_);
    return true;
}

void GiftBoxLayer::onEnter() {
    Layer::onEnter();
    dropBox();
    runAfter(kDropSeconds, [this] { listener_->setEnabled(true); });
}

void GiftBoxLayer::dropBox() {
    log::debug("**************{}", boxIndex_);
    box_ = SkeletonNode::create("gift/box");
    if (!box_)
        return;
    KxVisibleRect::setPosition(box_, kDesignCentre);
    box_->setSkin(std::to_string(boxIndex_));
    addChild(box_, kBoxZ);
    play("aniDrop", "aniDropstandby");
}

void GiftBoxLayer::play(std::string_view once, std::string_view thenLooping) {
    if (!box_)
        return;
    box_->setAnimation(0, once, false);
    box_->addAnimation(0, thenLooping, true);
}

void GiftBoxLayer::onTap() {
    if (!std::exchange(isOpen_, true)) {
        play("aniOpen", "aniOpenstandby");
    } else {
        listener_->setEnabled(false);
        runAfter(kCloseSeconds, [this] { close(); });
    }
}

void GiftBoxLayer::close() {
    if (callBack)
        callBack();
    removeFromParent();
}

} // namespace velmira
