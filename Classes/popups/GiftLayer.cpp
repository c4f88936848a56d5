/*
 * Shows the price of a gift and, on OK, takes the coins, tells the opener and closes. displayUI
 * writes the price into its label once, while onBtn reads coinNum_ again, so the price must be set
 * before displayUI and left alone afterwards.
 */
#include "popups/GiftLayer.h"

#include "framework/Coins.h"
#include "framework/Fonts.h"
#include "framework/Sounds.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace velmira {
namespace {

constexpr Vec2 kClosePoint{401, 210};
constexpr float kOkY = 11;
constexpr Vec2 kPricePoint{198, 123};
constexpr Size kPriceBox{50, 50};
constexpr float kPriceFontSize = 32;
constexpr int kPanelZ = 20;
constexpr int kButtonZ = 21;
constexpr int kPriceZ = 22;

} // namespace

bool GiftLayer::init() {
    if (!ParentLayer::init())
        return false;
    swallowTouches();
    return true;
}

void GiftLayer::displayUI() {
    Sprite* panel = addPanel("gift/gift_popup.png", kPanelZ);
    addButton(panel, "gift/btn_close.png", kClosePoint, kCloseTag, kButtonZ);
    addButton(panel, "common/btn_ok.png", {panel->contentSize().width / 2, kOkY}, kOkTag, kButtonZ);

    Label* price = Label::create(std::to_string(coinNum_), font::kNumbers, kPriceFontSize);
    price->centreIn(kPriceBox);
    price->setPosition(kPricePoint);
    panel->addChild(price, kPriceZ);
}

void GiftLayer::onBtn(Widget& sender) {
    // Keeps a second tap from taking the price again.
    if (!takeMenuLock())
        return;
    if (sender.tag() == kOkTag) {
        coins::add(-coinNum_);
        // The callback is optional; without one the coins are taken and the popup just closes.
        if (callBack)
            callBack();
    } else {
        sound::play(sound::kButton);
    }
    removeFromParent();
}

} // namespace velmira
