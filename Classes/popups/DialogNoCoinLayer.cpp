/*
 * Shows a fixed picture as its message, on the same panel picture as the purchase dialog, with an
 * OK button that closes it. The lock lets one tap through.
 */
#include "popups/DialogNoCoinLayer.h"

#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr Vec2 kMessagePoint{240, 140};
constexpr Vec2 kOkPoint{239, 10};

} // namespace

Scene* DialogNoCoinLayer::scene() {
    return Scene::createWith(create());
}

void DialogNoCoinLayer::initLoad() {
    bgSprite_ = addPanel("common/dialogcoin.png");
    addPicture("common/not.png", kMessagePoint);
    addButton(bgSprite_, "common/btn_ok.png", kOkPoint, kOkTag);
}

void DialogNoCoinLayer::onBtn(Widget&) {
    if (takeMenuLock())
        dismiss();
}

} // namespace velmira
