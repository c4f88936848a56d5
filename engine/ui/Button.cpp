/*
 * Shows one of two child sprites depending on whether the widget is pressed, or scales the normal
 * one when there is no other. Both picture setters go through `replacePicture`, which swaps the
 * child, takes the button's size from the normal picture and centres both. It then applies the
 * depth and the pressed look again.
 */
#include "ui/Button.h"

#include "scene/Actions.h"
#include "scene/Sprite.h"

namespace engine {
namespace {
constexpr float kPressedScale = 1.1f;
constexpr float kSwellSeconds = 0.05f;
/// Under whatever the owner adds to the button.
constexpr int kPictureZ = -2;
} // namespace

Button* Button::create(const std::string& normalPicture, const std::string& pressedPicture) {
    auto* button = makeForFrame<Button>();
    button->setAnchor(kAnchorMiddle);
    button->setTouchEnabled(true);
    button->setNormalPicture(normalPicture);
    button->setPressedPicture(pressedPicture);
    return button;
}

void Button::setNormalPicture(const std::string& file) {
    normalFile_ = file;
    replacePicture(normal_, file);
}

void Button::setPressedPicture(const std::string& file) {
    replacePicture(pressed_, file);
}

void Button::setGlobalZ(float z) {
    Widget::setGlobalZ(z);
    for (Sprite* picture : {normal_, pressed_})
        if (picture)
            picture->setGlobalZ(z);
}

void Button::onPressedChanged() {
    if (!normal_)
        return;
    // With both pictures exactly one shows; the normal one alone stays visible in either state and
    // is scaled instead.
    normal_->setVisible(!pressed_ || !isPressed());
    if (pressed_) {
        pressed_->setVisible(isPressed());
    } else {
        // Ends a swell that is still running, so that after a quick press and release two scalings
        // do not pull at one sprite.
        normal_->stopAllActions();
        normal_->runAction(scaleTo(kSwellSeconds, isPressed() ? kPressedScale : 1));
    }
}

void Button::replacePicture(Sprite*& picture, const std::string& file) {
    if (picture)
        picture->removeFromParent();
    picture = file.empty() ? nullptr : Sprite::create(file);
    addChild(picture, kPictureZ);

    setContentSize(normal_ ? normal_->contentSize() : Size{});
    for (Sprite* each : {normal_, pressed_})
        if (each)
            each->setPosition(contentSize().centre());
    // A new sprite has neither the button's global Z nor the visibility that fits the present
    // state, so both are applied again.
    setGlobalZ(globalZ());
    onPressedChanged();
}

} // namespace engine
