/*
 * Runs a banner through a timetable that initLoad sets up: it starts to rise after 0.3 seconds,
 * starts to sink after 3, and removes itself when the half-second sinking is over. Both moves go
 * through slideTo and differ in their target and easing.
 */
#include "popups/DialogLayerTs.h"

#include "framework/KxVisibleRect.h"
#include "scene/Actions.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr Vec2 kHiddenPoint{480, -600};
constexpr Vec2 kShownPoint{480, 272};
constexpr Vec2 kTextPoint{495, 84};

constexpr float kRiseTime = 0.3f;
constexpr float kSinkTime = 3;
constexpr float kMoveSeconds = 0.5f;
constexpr float kSinkRate = 2;

ActionPtr slideTo(Vec2 designPoint) {
    // The target is converted in the same way as the starting place in initLoad, so the banner
    // sinks back to exactly where it began.
    return moveTo(kMoveSeconds, KxVisibleRect::getPosition(designPoint, Edge::Bottom));
}

} // namespace

Scene* DialogLayerTs::scene() {
    return Scene::createWith(create());
}

void DialogLayerTs::initLoad() {
    bgSprite_ = Sprite::create("flower/story_bg.png");
    KxVisibleRect::setPosition(bgSprite_, kHiddenPoint, Edge::Bottom);
    addChild(bgSprite_);
    addPicture("flower/story_text.png", kTextPoint);

    runAfter(kRiseTime, [this] { showAni(); });
    runAfter(kSinkTime, [this] { showEnd(); });
}

void DialogLayerTs::showAni() {
    bgSprite_->runAction(ease(easing::bounceOut, slideTo(kShownPoint)));
}

void DialogLayerTs::showEnd() {
    // Removal is the last step of the sequence; any earlier, it would cut the sinking short.
    bgSprite_->runAction(sequence(ease(easing::rateOut(kSinkRate), slideTo(kHiddenPoint)),
                                  call([this] { removeFromParent(); })));
}

} // namespace velmira
