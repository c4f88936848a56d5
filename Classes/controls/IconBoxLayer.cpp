/*
 * Plays the opening and closing of a box as chains of beats, 0.2 seconds apart. onDisplay builds
 * the lid, the button and the backing, and needs the properties set beforehand. Each accepted tap
 * flips isOpen_ and starts one chain: open makes a new option bar and unrolls it, while close
 * rolls it up and ends in finishClosing. Both chains work on the same lid, button and bar, so
 * isBusy_ holds off the next tap while one runs. A chosen option passes from the bar through
 * onItem to itemCallBack.
 */
#include "controls/IconBoxLayer.h"

#include "controls/ItemBarH.h"
#include "framework/DataManager.h"
#include "framework/Effects.h"
#include "framework/KxVisibleRect.h"
#include "scene/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr const char* kBarPicture = "cake/icon_bg2.png";
constexpr Vec2 kBottomMiddle{0.5f, 0};

// From the box point.
constexpr Vec2 kLidOffset{0, 105};
constexpr Vec2 kBarOffset{0, 100};
/// From the middle of the lid's width.
constexpr Vec2 kMarkOffset{10, 30};

constexpr float kOpenLidX = 887;
constexpr float kLidRise = 300;

constexpr Size kBarSize{102, 306};
constexpr Size kItemSize{102, 95};
constexpr Vec2 kListPoint{2, 5};
constexpr Vec2 kBarOutPoint{1100, 320};

// The bar lies below the backing, the button and the lid, so it unrolls from behind them.
constexpr int kBarZ = 22;
constexpr int kBackingZ = 99;
constexpr int kButtonZ = 100;
constexpr int kLidZ = 101;
constexpr int kBackingTag = 100;
constexpr int kLidTag = 300;

constexpr float kStepSeconds = 0.2f;
constexpr float kRollUpSeconds = 0.15f;
// Spans either chain: the opening has 5 beats of 0.2 seconds, which make 1 second, and the closing
// has 4, which make 0.8.
constexpr float kBusySeconds = 1;

/// One beat of the opening or the closing.
ActionPtr step(std::function<void()> start) {
    // The wait comes before the start, which gives the motions of the preceding beat, also
    // kStepSeconds long, time to end.
    return sequence(delay(kStepSeconds), call(std::move(start)));
}

} // namespace

Scene* IconBoxLayer::scene() {
    return Scene::createWith(create());
}

void IconBoxLayer::onDisplay() {
    // The resting place is worked out once and closing returns to it: a box point of (100, 50)
    // puts the lid at (100, 155).
    subPoint_ = boxPoint_ + kLidOffset;
    lid_ = Sprite::create("cake/sub.png");
    lid_->setPosition(subPoint_);
    addChild(lid_, kLidZ, kLidTag);

    button_ = Button::create(buttonPicture(false), buttonPicture(true));
    button_->setTouchHandler([this](Widget& sender, TouchPhase phase) { onIconBtn(sender, phase); });
    button_->setAnchor(kBottomMiddle);
    button_->setPosition(boxPoint_);
    addChild(button_, kButtonZ, kButtonTag + boxIndex_);

    Sprite* mark = Sprite::create("common/issel.png");
    mark->setPosition(Vec2{lid_->contentSize().width / 2, 0} + kMarkOffset);
    mark->setVisible(false);
    button_->addChild(mark, 1, kMarkTag);

    Sprite* backing = Sprite::create(kBarPicture);
    backing->setAnchor(kBottomMiddle);
    backing->setPosition(boxPoint_ + kBarOffset);
    backing->setScale(1, 0);
    addChild(backing, kBackingZ, kBackingTag);
}

void IconBoxLayer::addItem() {
    itemBar_ = ItemBarH::create();
    itemBar_->setAnchor(kBottomMiddle);
    itemBar_->setIsVerticalBar(true);
    itemBar_->setFuncName(name_);
    itemBar_->setContentSize(kBarSize);
    itemBar_->setIconSize(kItemSize);
    itemBar_->setListViewPoint(kListPoint);
    itemBar_->setOutPoint(KxVisibleRect::getPosition(kBarOutPoint, Edge::Right));
    itemBar_->setInPoint(boxPoint_ + kBarOffset);
    itemBar_->setIsRunAnimation(false);
    itemBar_->setBgName(kBarPicture);
    itemBar_->displayUI();
    addChild(itemBar_, kBarZ);
    // Flattened to no height with its anchor on the lower edge, so that scaling back to 1 unrolls
    // it upwards.
    itemBar_->setScale(1, 0);
    itemBar_->initIconPosition();
    itemBar_->itemCallBack = [this](int number) { onItem(number); };
}

void IconBoxLayer::showBlack() {
    addChild(ColorLayer::create(kDimColor, contentSize()));
}

void IconBoxLayer::onIconBtn(Widget&, TouchPhase phase) {
    // A tap that comes while the box is busy is dropped, not kept for later.
    if (phase != TouchPhase::Ended || isBusy_)
        return;
    isBusy_ = true;
    runAfter(kBusySeconds, [this] { isBusy_ = false; });

    isOpen_ = !isOpen_;
    button_->setNormalPicture(buttonPicture(isOpen_));
    if (isOpen_)
        open();
    else
        close();
}

void IconBoxLayer::open() {
    addItem();
    itemBar_->changeItem(boxIndex_);
    if (boxCallBack)
        boxCallBack(boxIndex_, true);

    // Taken before the lid moves and captured by value, so that the dip of 20 and the hop of 20
    // are both measured from the same place and do not add up.
    const Vec2 start = lid_->position();
    const Vec2 top =
        KxVisibleRect::getPosition({kOpenLidX, subPoint_.y + kLidRise}, Edge::Bottom | Edge::Right);
    runAction(sequence(step([this, start] {
                           squash({1.2f, 0.7f}, start + Vec2{0, -20});
                       }),
                       step([this, start] {
                           squash({0.8f, 1.2f}, start + Vec2{0, 20});
                       }),
                       step([this, top] {
                           // The lid flies to its open place while the bar unrolls; the next beat
                           // only restores the scale and leaves the lid up there.
                           squash({1.1f, 0.9f}, top);
                           itemBar_->runAction(scaleTo(kStepSeconds, 1));
                       }),
                       step([this] {
                           squash({1, 1});
                       }),
                       step([this] { itemBar_->viewScroll(); })));
}

void IconBoxLayer::close() {
    lid_->runAction(moveTo(kStepSeconds, subPoint_));
    // At 0.15 seconds the roll-up is over before the first beat at 0.2, so the bar is already flat
    // when its icons are put back.
    itemBar_->runAction(scaleTo(kRollUpSeconds, 1, 0));
    runAction(sequence(step([this] {
                           squash({1.2f, 0.7f}, subPoint_ + Vec2{0, -10});
                           itemBar_->initIconPosition();
                       }),
                       step([this] {
                           squash({0.9f, 1.1f}, subPoint_ + Vec2{0, 3});
                       }),
                       step([this] {
                           squash({1, 1}, subPoint_);
                       }),
                       step([this] { finishClosing(); })));
}

void IconBoxLayer::finishClosing() {
    // Sets the exact resting place, since the next opening measures its beats from the lid's
    // position.
    lid_->setPosition(subPoint_);
    if (!boxCallBack)
        return;
    // The pointer is cleared and the bar removed before the callback, so a listener that acts on
    // the box meets no bar that is gone.
    std::exchange(itemBar_, nullptr)->removeFromParent();
    boxCallBack(boxIndex_, false);
}

void IconBoxLayer::squash(Vec2 scale) {
    button_->runAction(scaleTo(kStepSeconds, scale.x, scale.y));
    lid_->runAction(scaleTo(kStepSeconds, scale.x, scale.y));
}

void IconBoxLayer::squash(Vec2 scale, Vec2 lidTarget) {
    squash(scale);
    // Runs beside the scaling of the same length, so the lid changes shape and place at once.
    lid_->runAction(moveTo(kStepSeconds, lidTarget));
}

void IconBoxLayer::onItem(int number) {
    // Without a listener the choice is not recorded either.
    if (!itemCallBack)
        return;
    itemCallBack(number);
    // Marks the category and not the option: for the name "cake" and box 2, it sets issel in the
    // row of caketool with id 2, whatever the number.
    DataManager::getInstance()->update(
        fmt::format("update {}tool set issel = 1 where id = {}", name_, boxIndex_));
    button_->childByTag(kMarkTag)->setVisible(true);
}

std::string IconBoxLayer::buttonPicture(bool open) const {
    // Box 3 of "cake" shows cake/icon_3_s.png when open and cake/icon_3_d.png when closed.
    return fmt::format("{}/icon_{}_{}.png", name_, boxIndex_, open ? 's' : 'd');
}

} // namespace velmira
