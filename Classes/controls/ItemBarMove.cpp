/*
 * Turns touches on the icons into drag reports for the owner. A start reads the option's row: one
 * that is for sale leads to a coin dialog, while the start of another is reported. The drop of a
 * reported drag makes the bar busy, and showIcon, refershItemIcon or a replaced list frees it. Two
 * settings from outside the class also take part: one mutes steps and drops, the other frees the
 * bar at the drop.
 */
#include "controls/ItemBarMove.h"

#include "controls/ButtonSprite2.h"
#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/Records.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"

namespace velmira {
namespace {

void reportUnlessMuted(const ItemBarMove::DragCallback& callback, int optionId, Vec2 point) {
    if (callback && !Settings::get().getBool(key::kPlayRework))
        callback(optionId, point);
}

} // namespace

ItemBarMove::ItemBarMove() : OptionBar(zorder::kTopmost, "makeopt") {}

void ItemBarMove::onExit() {
    OptionBar::onExit();
    forgetItems();
}

void ItemBarMove::showIcon() {
    if (!dragItem_)
        return;
    dragItem_->setVisible(true);
    isBusy_ = false;
}

void ItemBarMove::refershItemIcon() {
    showAsBought(touchNum_);
    isBusy_ = false;
}

Node* ItemBarMove::createIcon(DressOpt& option, const std::string& file) {
    ButtonSprite2* icon = ButtonSprite2::create(file);
    icon->setTag(option.getIid());
    icon->setOnBeganListener([this](TouchSprite& sender) { onToolTouchBegan(sender); });
    icon->setOnMovedListener([this](TouchSprite& sender) { onToolTouchMoved(sender); });
    icon->setOnEndedListener([this](TouchSprite& sender) { onToolTouchEnded(sender); });
    icon->setOnTouchListener([this](TouchSprite& sender) { onToolClick(sender); });
    return icon;
}

// dragItem_ does not own its icon, so it has to be cleared before the list is replaced, or
// showIcon could reach an icon that is gone. With the flags cleared, the new icons need not wait
// for showIcon.
void ItemBarMove::forgetItems() {
    dragItem_ = nullptr;
    isDragging_ = isBusy_ = false;
}

void ItemBarMove::playChoiceSound() {
    sound::play(sound::kButton);
}

void ItemBarMove::onToolTouchBegan(TouchSprite& sender) {
    if (isBusy_)
        return;
    // Both flags are cleared before the option is even read, so what an earlier drag left in them
    // does not carry over into this one.
    Settings::get().setBool(key::kPlayRework, false);
    Settings::get().setBool(key::kShowLock, false);
    dragItem_ = &sender;

    const RefPtr<DressOpt> option = readOption(sender.tag());
    if (!option)
        return;
    // The icon's tag is the option's id, but showAsBought looks items up by number, so the number
    // is kept for the refresh.
    touchNum_ = option->getNum();
    // This leaves before isDragging_ is set, so the drop that follows does not make the bar busy.
    if (option->optState() == OptState::ForSale)
        return offer(*option, UserManager::getInstance()->getSelPetName());

    isDragging_ = true;
    if (touchBeganCallBack)
        touchBeganCallBack(sender.tag(), sender.touch()->location());
    if (isHideIconOnMove_)
        sender.setVisible(false);
}

void ItemBarMove::onToolTouchMoved(TouchSprite& sender) {
    if (!isBusy_)
        reportUnlessMuted(touchMovedCallBack, sender.tag(), sender.touch()->location());
}

void ItemBarMove::onToolTouchEnded(TouchSprite& sender) {
    // A drag that started before showIcon would take this one's place, and leave its icon hidden for good.
    if (std::exchange(isDragging_, false))
        isBusy_ = true;
    if (Settings::get().getBool(key::kShowLock))
        isBusy_ = false;
    reportUnlessMuted(touchEndedCallBack, sender.tag(), sender.parent()->toWorld(sender.position()));
}

} // namespace velmira
