/*
 * Shows the picture and the price of the purchase pending in UserManager, and carries it out when
 * the buy button is tapped. The dialog keeps no copy: initLoad reads picture and price, and pay
 * later reads the statement and the price again. The purchase must therefore be set before the
 * dialog is created and stay unchanged until it closes.
 */
#include "popups/DialogCoinLayer.h"

#include "framework/Coins.h"
#include "framework/DataManager.h"
#include "framework/Fonts.h"
#include "framework/Notifications.h"
#include "framework/Sounds.h"
#include "framework/UserManager.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace velmira {
namespace {

constexpr Vec2 kLockedPetPoint{247, 174};
constexpr Vec2 kIconPoint{240, 174};
constexpr float kIconScale = 1.5f;
constexpr float kPriceY = 70;
constexpr float kPriceFontSize = 36;
constexpr Size kPriceBox{100, 50};
constexpr Vec2 kCancelPoint{166, 12};
constexpr Vec2 kBuyPoint{315, 12};

} // namespace

Scene* DialogCoinLayer::scene() {
    return Scene::createWith(create());
}

void DialogCoinLayer::initLoad() {
    const UserManager* user = UserManager::getInstance();
    bgSprite_ = addPanel("common/dialogcoin.png");
    if (user->getSelItemIconName() == kLockedPetPicture)
        addPicture(kLockedPetPicture, kLockedPetPoint);
    else
        addPicture(user->getSelItemIconName(), kIconPoint)->setScale(kIconScale);
    addPrice(user->getSelItemIconNum());
    addButton(bgSprite_, "common/btn_cancel.png", kCancelPoint, kCancelTag);
    addButton(bgSprite_, "common/btn_buy.png", kBuyPoint, kBuyTag);
}

void DialogCoinLayer::addPrice(int price) {
    const Vec2 point{halfWidth(), kPriceY};
    addPicture("common/heart.png", point);
    Label* label = Label::create(std::to_string(price), font::kNumbers, kPriceFontSize);
    label->centreIn(kPriceBox);
    label->setPosition(point);
    bgSprite_->addChild(label);
}

void DialogCoinLayer::onBtn(Widget& sender) {
    if (sender.tag() == kBuyTag) {
        // The dialog closes after this whether or not the purchase went through.
        pay();
        removeFromParent();
    } else {
        dismiss();
    }
}

void DialogCoinLayer::pay() {
    const UserManager* user = UserManager::getInstance();
    // An empty statement means that there is nothing to record, and the price is taken straight
    // away. Otherwise an update that returns 0 ends the purchase before the sound, the charge and
    // the notifications.
    const std::string& unlock = user->getItemUpdateSql();
    // What could not be recorded is not charged for.
    if (!unlock.empty() && DataManager::getInstance()->update(unlock) == 0)
        return;
    sound::play("pay_to_unlock.mp3");
    // The price is added with its sign turned, so a price of 30 adds -30.
    coins::add(-user->getSelItemIconNum());
    // Posted after the update and the charge, so that observers find both done.
    notification::post(notification::kRefreshItemIcon);
    notification::post(notification::kRefreshMapUI);
}

} // namespace velmira
