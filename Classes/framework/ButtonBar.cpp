#include "framework/ButtonBar.h"

#include "framework/MyActionManager.h"
#include "framework/Tags.h"
#include "scene/Actions.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr float kMenuLockSeconds = 0.5f;

ActionPtr spinTo(Vec2 target, float degrees, const easing::Curve& curve) {
    return sequence(
        ease(curve, together(moveTo(0.15f, target), rotateBy(0.3f, degrees), scaleTo(0.25f, 1.1f))),
        together(rotateTo(0.2f, 0), scaleTo(0.1f, 1)));
}

} // namespace

ActionPtr ButtonBar::enterAction(Vec2 target) {
    return spinTo(target, 360, easing::sineIn);
}

ActionPtr ButtonBar::getAction(Vec2 target, bool clockwise) {
    return spinTo(target, clockwise ? 360 : -360, easing::sineOut);
}

void ButtonBar::btnShowAnimation(int tag) {
    if (Node* child = childByTag(tag))
        child->runAction(MyActionManager::getJellyAction());
}

Button* ButtonBar::addButton(const std::string& picture, Vec2 position, int z, int tag) {
    Button* added = Button::create(picture);
    added->setPosition(position);
    added->setClickHandler([this](Widget& sender) {
        if (passMenuLock(sender.tag()))
            onBtn(sender);
    });
    addChild(added, z, tag);
    return added;
}

Button* ButtonBar::button(int tag) const {
    return childByTag<Button>(tag);
}

bool ButtonBar::passMenuLock(int tag) {
    if (tag == tag::kPhoto || tag == tag::kMusic)
        return true;
    if (std::exchange(menuLocked_, true))
        return false;
    scheduleOnce("key_btn_schedule_after_0.5s", kMenuLockSeconds, [this] { menuLocked_ = false; });
    return true;
}

} // namespace velmira
