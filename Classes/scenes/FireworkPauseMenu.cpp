/*
 * Slides the restart and map buttons out from under the pause button and back again. A tap goes
 * through onBtn to setOpen, which stores the new state and starts the slides. Once they are over,
 * settle hides the buttons if the menu is closed and passes the state to onPauseChanged.
 */
#include "scenes/FireworkPauseMenu.h"

#include "framework/ControlManager.h"
#include "framework/KxVisibleRect.h"
#include "scene/Actions.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Vec2 kPausePoint{71, 579};
constexpr Vec2 kRestartPoint{171, 579};
constexpr Vec2 kMapPoint{71, 479};
constexpr Edge kCorner = Edge::Top | Edge::Left;
constexpr float kSlideSeconds = 0.3f;
// Longer than the 0.3 s slide, so that settle finds the buttons at rest.
constexpr float kSettleSeconds = 0.4f;
constexpr const char* kPausePicture = "firework/btn_pause.png";
constexpr const char* kPlayPicture = "firework/btn_play.png";

// Old moves are stopped first, so that a tap in mid-slide turns the button round from where it is.
void slide(Node& button, Vec2 point) {
    button.stopAllActions();
    button.runAction(moveTo(kSlideSeconds, KxVisibleRect::getPosition(point, kCorner)));
}

} // namespace

bool FireworkPauseMenu::init() {
    pause_ = addButton(kPausePicture, 1, kPauseTag);
    restart_ = addButton("firework/btn_Restart.png", 0, kRestartTag);
    map_ = addButton("firework/btn_map.png", 0, kMapTag);
    settle();
    return true;
}

Button* FireworkPauseMenu::addButton(const std::string& picture, int z, int tag) {
    Button* button = Button::create(picture);
    KxVisibleRect::setPosition(button, kPausePoint, kCorner);
    button->setClickHandler([this](Widget& sender) { onBtn(sender); });
    addChild(button, z, tag);
    return button;
}

void FireworkPauseMenu::onBtn(Widget& sender) {
    switch (sender.tag()) {
    case kPauseTag:
        return setOpen(!isPause_);
    case kRestartTag:
        return ControlManager::getInstance()->cutTo(SceneId::Firework);
    case kMapTag:
        return ControlManager::getInstance()->goMap();
    }
}

void FireworkPauseMenu::setOpen(bool open) {
    isPause_ = open;
    pause_->setNormalPicture(open ? kPlayPicture : kPausePicture);
    // Opening shows them before they move; closing leaves them visible until settle, so the way
    // back is seen too.
    if (open) {
        restart_->setVisible(true);
        map_->setVisible(true);
    }
    slide(*restart_, open ? kRestartPoint : kPausePoint);
    slide(*map_, open ? kMapPoint : kPausePoint);
    stopAllActions();
    runAfter(kSettleSeconds, [this] { settle(); });
}

void FireworkPauseMenu::settle() {
    restart_->setVisible(isPause_);
    map_->setVisible(isPause_);
    // Still empty when init calls settle, since an owner can set it only after create has
    // returned.
    if (onPauseChanged)
        onPauseChanged(isPause_);
}

} // namespace velmira
