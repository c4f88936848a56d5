/*
 * Hides or reveals the screen by scaling a hole in a covering picture. displayUI reads isOut_ for
 * the scale at the start and at the end, so the property must be set before the call.
 */
#include "framework/LoadingAni.h"

#include "framework/KxVisibleRect.h"
#include "scene/Actions.h"
#include "scene/ClippingNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr float kOpenScale = 5;
constexpr float kStartDelay = 0.1f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kHoleAlphaThreshold = 0.45f;

} // namespace

Scene* LoadingAni::scene() {
    return Scene::createWith(create());
}

void LoadingAni::displayUI() {
    Sprite* hole = Sprite::create("loading2/300.png");
    KxVisibleRect::setPosition(hole, kDesignCentre);
    hole->setScale(isOut_ ? kOpenScale : 0);

    Sprite* cover = Sprite::create("loading2/bg_loading.jpg");
    KxVisibleRect::setPosition(cover, kDesignCentre);

    ClippingNode* iris = ClippingNode::create(hole);
    // Inverted, the cover is drawn everywhere except inside the hole's shape.
    iris->setInverted(true);
    // The threshold makes the hole follow the picture's opaque part; without it the whole
    // rectangle would be cut out.
    iris->setAlphaThreshold(kHoleAlphaThreshold);
    iris->addChild(cover, 1);
    addChild(iris, 2);

    hole->runAction(sequence(delay(kStartDelay), scaleTo(kMoveSeconds, isOut_ ? 0 : kOpenScale), call([this] {
                                 if (!isOut_)
                                     removeFromParent();
                             })));
}

} // namespace velmira
