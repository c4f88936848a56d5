/*
 * Plays the hearts panel and waits for a tap on its button. On entering, showHearts builds the
 * panel from the heart count and awaitEntrance holds the touches off for a moment. After that a
 * tap in the button area returns to the map.
 */
#include "popups/OkRewardLayer.h"

#include "animation/SkeletonNode.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/ParentScene.h"
#include "scene/Listener.h"
#include "scene/Scene.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr Vec2 kPanelPoint{480, 140};
constexpr Rect kButtonArea{429, 87, 106, 50};

} // namespace

Scene* OkRewardLayer::scene() {
    return Scene::createWith(create());
}

void OkRewardLayer::award(ParentScene& activity, int hearts, int z) {
    activity.buttonBar()->viewOut();
    OkRewardLayer* reward = create();
    // The count has to be set before addChild, because entering the scene makes showHearts read
    // it.
    reward->setHearNum(hearts);
    activity.addChild(reward, z);
    activity.rubGrid()->addCoinOkAll(hearts);
}

void OkRewardLayer::onEnter() {
    SkeletonOverlay::onEnter();
    showHearts();
    awaitEntrance();
}

void OkRewardLayer::showHearts() {
    SkeletonNode* panel = addPanel("okreward", kPanelPoint);
    if (!panel)
        return;
    panel->setSkin("1");
    // The three animations queue up: for 2 hearts, "in" and "heart_2" play once each, then
    // "standby_2" loops.
    panel->addAnimation(0, "in", false);
    panel->addAnimation(0, fmt::format("heart_{}", hearNum_), false);
    panel->addAnimation(0, fmt::format("standby_{}", hearNum_), true);
}

void OkRewardLayer::onTouchBegan(Vec2 point) {
    if (!KxVisibleRect::getRect(kButtonArea).contains(point))
        return;
    // With the listener off, a second tap cannot ask for the map again.
    guard_->setEnabled(false);
    ControlManager::getInstance()->returnToMap();
}

} // namespace velmira
