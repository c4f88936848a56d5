/*
 * Lays out three pictures in a row on a panel, with a close button near the screen's right edge.
 * Each picture's tag carries its number, which onBtn recovers and hands to the delegate before the
 * popup removes itself. The close button dismisses the popup without telling the delegate.
 */
#include "popups/ShowBgLayer.h"

#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "popups/ShowBgDelegate.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr int kChoices = 3;
constexpr int kMiddleChoice = 2;
constexpr float kChoiceSpacing = 180;
constexpr float kChoiceY = 166;
/// From the screen's right edge and from the panel's top.
constexpr float kCloseMargin = 20;

} // namespace

Scene* ShowBgLayer::scene() {
    return Scene::createWith(create());
}

void ShowBgLayer::initLoad() {
    bgSprite_ = addPanel("show/show_popup.png");
    addCloseButton();
    // Numbers 1, 2 and 3 stand 180 to the left of the middle, on it and 180 to the right, with the
    // tags 201 to 203.
    for (int number = 1; number <= kChoices; ++number)
        addButton(bgSprite_, fmt::format("show/bg_{}.png", number),
                  {halfWidth() + (number - kMiddleChoice) * kChoiceSpacing, kChoiceY}, kChoiceTag + number);
}

void ShowBgLayer::addCloseButton() {
    const Size panel = bgSprite_->contentSize();
    // The screen's right edge in the panel's own space, provided the panel is centred: a panel 700
    // wide on a screen 960 wide gives 830.
    const float screenRight = (panel.width + KxVisibleRect::getRealDesignSize().width) / 2;
    const Vec2 corner{std::trunc(screenRight - kCloseMargin), std::trunc(panel.height - kCloseMargin)};
    addButton(bgSprite_, "common/btn_cloes.png", corner, kCloseTag)->setAnchor({1, 0});
}

void ShowBgLayer::onBtn(Widget& sender) {
    if (sender.tag() == kCloseTag) {
        dismiss();
        return;
    }
    sound::play("magic_zing.mp3");
    if (delegate_)
        delegate_->showBgRtn(sender.tag() - kChoiceTag);
    // Removal may destroy the popup, so it comes last and no member may be used after it.
    removeFromParent();
}

} // namespace velmira
