#include "scenes/ButtonLayer.h"

#include "ad/MyAdManager.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "popups/DialogRateUsLayer.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Vec2 kOutPoint{-100, 585};
constexpr Vec2 kInPoint{60, 585};

struct Place {
    int tag;
    Vec2 whenOpen;
};
constexpr Place kColumn[] = {
    {tag::kSettings, kInPoint}, {tag::kHome, {60, 505}}, {tag::kMusic, {60, 425}}, {tag::kRate, {60, 345}}};

constexpr Vec2 kFoldedScale{0.9f, 0};
constexpr float kFoldSeconds = 0.2f;
constexpr int kPanelZ = 20;
constexpr int kToggleZ = 21;

const char* togglePicture(bool open) {
    return open ? "common/public_btn_settings_off.png" : "common/public_btn_settings_on.png";
}

const char* musicPicture() {
    return sound::isOn() ? "common/pubic_btn_music_on.png" : "common/pubic_btn_music_off.png";
}

} // namespace

bool ButtonLayer::init() {
    addButton(togglePicture(false), kOutPoint, kToggleZ, tag::kSettings);

    Sprite* panel = Sprite::create("common/btn_bg2.png");
    panel->setAnchor({0.5f, 1});
    panel->setPosition(kInPoint);
    panel->setScale(kFoldedScale.x, kFoldedScale.y);
    panel->setVisible(false);
    addChild(panel, kPanelZ, tag::kSettingsPanel);

    addButton("common/pubic_btn_home.png", kOutPoint, kPanelZ, tag::kHome);
    addButton(musicPicture(), kOutPoint, kPanelZ, tag::kMusic);
    addButton("common/pubic_btn_rate.png", kOutPoint, kPanelZ, tag::kRate);
    return true;
}

void ButtonLayer::viewLeftAction(bool in) {
    for (const Place& place : kColumn)
        button(place.tag)->runAction(enterAction(in ? kInPoint : kOutPoint));
}

void ButtonLayer::onCloseList() {
    open_ = !open_;
    Node* panel = childByTag(tag::kSettingsPanel);
    panel->setVisible(true);
    panel->runAction(open_ ? scaleTo(kFoldSeconds, 1)
                           : scaleTo(kFoldSeconds, kFoldedScale.x, kFoldedScale.y));
    for (const Place& place : kColumn)
        button(place.tag)->runAction(getAction(open_ ? place.whenOpen : kInPoint, open_));
    button(tag::kSettings)->setNormalPicture(togglePicture(open_));
    sound::play(open_ ? "button_setting_in.mp3" : "button_setting_out.mp3");
}

void ButtonLayer::onBtn(Widget& sender) {
    sound::play(sender.tag() == tag::kSettings ? "button_pop.mp3" : sound::kButton);
    switch (sender.tag()) {
    case tag::kSettings:
        return onCloseList();
    case tag::kHome:
        return MyAdManager::getInstance()->backHome();
    case tag::kMusic:
        return toggleSound();
    case tag::kRate:
        return parent()->addChild(DialogRateUsLayer::create(), zorder::kPopup, tag::kPopup);
    }
}

void ButtonLayer::toggleSound() {
    sound::setOn(!sound::isOn());
    button(tag::kMusic)->setNormalPicture(musicPicture());
}

} // namespace velmira
