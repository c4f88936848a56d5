/*
 * Gives a popup its backdrop and key listener in `init`, and lets subclasses build on that with a
 * panel and buttons. Key and button events end in the virtual `onKeyReleasedCallBack` and `onBtn`,
 * so a subclass overrides these instead of registering handlers.
 */
#include "framework/ParentLayer.h"

#include "framework/Effects.h"
#include "framework/KxVisibleRect.h"
#include "framework/Tags.h"
#include "scene/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr float kMenuLockSeconds = 1;
constexpr float kPanelStartScale = 0.5f;
constexpr float kPanelGrowSeconds = 0.5f;

} // namespace

bool ParentLayer::init() {
    addChild(ColorLayer::create(kDimColor, KxVisibleRect::getRealDesignSize()), 0, tag::kBackdrop);
    addListener(KeyListener::create([this](Key key) { onKeyReleasedCallBack(key); }));
    return true;
}

void ParentLayer::stopMenuTouch() {
    // Meant to follow `takeMenuLock`: the lock taken by a tap then opens again after this delay.
    runAfter(kMenuLockSeconds, [this] { enableMenu(); });
}

void ParentLayer::swallowTouches() {
    addListener(TouchListener::createBlocker());
}

Sprite* ParentLayer::addPanel(std::string_view picture, int z) {
    Sprite* panel = Sprite::create(picture);
    KxVisibleRect::setPosition(panel, kDesignCentre);
    panel->setScale(kPanelStartScale);
    panel->runAction(ease(easing::bounceOut, scaleTo(kPanelGrowSeconds, 1)));
    addChild(panel, z);
    return panel;
}

Button* ParentLayer::addButton(Node* parent, const std::string& picture, Vec2 position, int tag, int z) {
    Button* button = Button::create(picture);
    button->setPosition(position);
    button->setClickHandler([this](Widget& sender) { onBtn(sender); });
    // All these buttons share one handler, so the tag set here is what tells them apart in
    // `onBtn`.
    parent->addChild(button, z, tag);
    return button;
}

} // namespace velmira
