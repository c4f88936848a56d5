/*
 * Runs a bar of buttons whose clicks pass a shared lock before they reach `onBtn`, and a settings
 * list that unfolds from a toggle. `addSettingsList` creates the list out of view,
 * `slideSettingsList` flies its buttons in, and `onCloseList` opens or closes it by flipping
 * `listOpen_`. The panel's scale, the buttons' places and the toggle's picture follow that flag,
 * and `onResetList` folds them without animation.
 */
#include "framework/ButtonBar.h"

#include "framework/MyActionManager.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr float kMenuLockSeconds = 0.5f;

constexpr Vec2 kListOutPoint{-100, 585};
constexpr Vec2 kListInPoint{60, 585};

struct ListButton {
    int tag;
    Vec2 whenOpen;
};
// The toggle is listed with the folded point as its open place, so it spins there without moving
// away. The others line up below it, 80 points apart.
constexpr ListButton kList[] = {{tag::kSettings, kListInPoint},
                                {tag::kHome, {60, 505}},
                                {tag::kMusic, {60, 425}},
                                {tag::kRate, {60, 345}}};

constexpr Vec2 kFoldedScale{0.9f, 0};
constexpr float kFoldSeconds = 0.2f;
constexpr int kPanelZ = 20;
constexpr int kToggleZ = 21;

const char* togglePicture(bool open) {
    return open ? "common/public_btn_settings_off.png" : "common/public_btn_settings_on.png";
}

ActionPtr spinTo(Vec2 target, float degrees, const easing::Curve& curve) {
    // The first stage lasts as long as its longest part, the 0.3 s turn, and the second lasts 0.2
    // s. The second brings the button to 0 degrees and scale 1, so the growth of one spin is not
    // carried into the next.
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

void ButtonBar::onCloseList() {
    Node* panel = childByTag(tag::kSettingsPanel);
    if (!panel)
        return;
    listOpen_ = !listOpen_;
    // Needed for the first opening, since the panel is created hidden. Later a closed panel is out
    // of sight by its zero height alone.
    panel->setVisible(true);
    panel->runAction(listOpen_ ? scaleTo(kFoldSeconds, 1)
                               : scaleTo(kFoldSeconds, kFoldedScale.x, kFoldedScale.y));
    for (const ListButton& each : kList)
        button(each.tag)->runAction(getAction(listOpen_ ? each.whenOpen : kListInPoint, listOpen_));
    button(tag::kSettings)->setNormalPicture(togglePicture(listOpen_));
    sound::play(listOpen_ ? "button_setting_in.mp3" : "button_setting_out.mp3");
}

void ButtonBar::onResetList() {
    // `onCloseList` sets the flag only after it has found the panel, so past this test the panel
    // and its buttons exist.
    if (!std::exchange(listOpen_, false))
        return;
    Node* panel = childByTag(tag::kSettingsPanel);
    panel->stopAllActions();
    panel->setScale(kFoldedScale.x, kFoldedScale.y);
    for (const ListButton& each : kList) {
        Button* folded = button(each.tag);
        // Spins still running must stop first, or they would go on moving the button after the
        // reset.
        folded->stopAllActions();
        folded->setPosition(kListInPoint);
        folded->setRotation(0);
        folded->setScale(1);
    }
    button(tag::kSettings)->setNormalPicture(togglePicture(false));
}

void ButtonBar::addSettingsList(const std::string& musicPicture) {
    addButton(togglePicture(false), kListOutPoint, kToggleZ, tag::kSettings);

    Sprite* panel = Sprite::create("common/btn_bg2.png");
    // Anchored at its top edge, so that a change of height unrolls it downwards from the toggle.
    panel->setAnchor({0.5f, 1});
    panel->setPosition(kListInPoint);
    panel->setScale(kFoldedScale.x, kFoldedScale.y);
    panel->setVisible(false);
    addChild(panel, kPanelZ, tag::kSettingsPanel);

    addButton("common/pubic_btn_home.png", kListOutPoint, kPanelZ, tag::kHome);
    addButton(musicPicture, kListOutPoint, kPanelZ, tag::kMusic);
    addButton("common/pubic_btn_rate.png", kListOutPoint, kPanelZ, tag::kRate);
}

void ButtonBar::slideSettingsList(bool in) {
    // Leaves `listOpen_` and the panel as they are, so it expects a folded list.
    for (const ListButton& each : kList)
        button(each.tag)->runAction(enterAction(in ? kListInPoint : kListOutPoint));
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
    // A dropped tap returns before the timer is set, so it does not prolong the lock.
    if (std::exchange(menuLocked_, true))
        return false;
    scheduleOnce("key_btn_schedule_after_0.5s", kMenuLockSeconds, [this] { menuLocked_ = false; });
    return true;
}

} // namespace velmira
