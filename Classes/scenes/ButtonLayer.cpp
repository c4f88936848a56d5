/*
 * Handles a press in onBtn, which plays a sound and then picks the action by the sender's tag; a
 * tag without a case gets no more than the sound.
 */
#include "scenes/ButtonLayer.h"

#include "3rdparty_depends/ZintMoreGameManager.h"
#include "ad/MyAdManager.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "popups/DialogRateUsLayer.h"
#include "ui/Button.h"

namespace velmira {
namespace {

const char* musicPicture() {
    return sound::isOn() ? "common/pubic_btn_music_on.png" : "common/pubic_btn_music_off.png";
}

} // namespace

bool ButtonLayer::init() {
    addSettingsList(musicPicture());
    return true;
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
    case tag::kMoreGames:
        return ZintMoreGameManager::getInstance()->show();
    }
}

void ButtonLayer::toggleSound() {
    // Flipped before the picture is chosen, because musicPicture reads the current state; the
    // other order would leave the button showing the old one.
    sound::setOn(!sound::isOn());
    button(tag::kMusic)->setNormalPicture(musicPicture());
}

} // namespace velmira
