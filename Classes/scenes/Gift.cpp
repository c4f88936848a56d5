/*
 * Fills a scrolling room from the rows of the gift table: a row with isok set shows its present,
 * another a box and a touchable outline. A tap that the coins can pay for runs through onBtn,
 * offer, purchase, showBoxLayer and reveal, the later steps being callbacks of two popups. All of
 * them work on the same row by reference, so gifts_ has to keep the rows for as long as those
 * callbacks can run.
 */
#include "scenes/Gift.h"

#include "3rdparty_depends/Analytics.h"
#include "animation/SkeletonNode.h"
#include "core/Log.h"
#include "framework/ButtonLayer2.h"
#include "framework/Coins.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "popups/GiftBoxLayer.h"
#include "popups/GiftLayer.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace velmira {
namespace {

constexpr float kRoomWidth = 1836;
constexpr Vec2 kFirePoint{896, 376};
constexpr Vec2 kArmchairPoint{137, 193};
constexpr float kPanSeconds = 2;
constexpr float kPressedBoxScale = 1.1f;
constexpr float kBlockSeconds = 1;
constexpr float kRevealSeconds = 0.5f;

Vec2 presentPoint(const GiftVo& gift) {
    return {gift.getGiftx(), gift.getGifty()};
}

} // namespace

bool Gift::init() {
    if (!ParentScene::init())
        return false;
    buttonBar_->showLeftBackBtn(true);
    addRoom();

    gifts_ = DataManager::getInstance()->queryGift("select * from gift");
    for (const GiftVo* gift : gifts_) {
        log::debug(" ----- {:f} {:f} ", gift->getBoxx(), gift->getBoxy());
        // The flag that purchase writes to the table, so a box bought on an earlier visit comes up
        // as its present.
        if (gift->getIsok())
            addPresent(*gift);
        else
            addWrapped(*gift);
    }
    return true;
}

void Gift::onEnter() {
    Analytics::getInstance()->sendScreenEvent("petvelmira1.0_noncore_opengift");
    ParentScene::onEnter();
    playMusic();
}

void Gift::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    settleIn();
    // A pan through the room shows the child that there is more than fits the screen.
    scrollView_->jumpTo(ScrollView::Edge::Right);
    // The view starts at the far right and travels back for two seconds; the delayed jump then
    // puts it exactly on the left edge.
    scrollView_->scrollTo(ScrollView::Edge::Left, kPanSeconds);
    runAfter(kPanSeconds, [this] { scrollView_->jumpTo(ScrollView::Edge::Left); });
}

void Gift::onExit() {
    ParentScene::onExit();
    stopObserving();
}

void Gift::backAction() {
    ControlManager::getInstance()->goMap();
}

void Gift::addRoom() {
    scrollView_ = ScrollView::create();
    scrollView_->setDirection(ScrollView::Direction::Horizontal);
    scrollView_->setContentSize(realDesignSize_);
    // Only the width exceeds the view, so there is nothing to scroll vertically.
    scrollView_->setInnerSize({kRoomWidth, realDesignSize_.height});
    addChild(scrollView_);

    room_ = Sprite::create("gift/bg_1.jpg");
    // The left edge is pinned and the height centred, so a picture taller than the screen loses
    // the same amount above and below.
    room_->setAnchor({0, 0.5f});
    room_->setPosition({0, realDesignSize_.height / 2});
    scrollView_->addChild(room_);

    addLooping("gift/bg", "fire", kFirePoint);
    addToRoom(Sprite::create("gift/bg_2.png"), kArmchairPoint);
}

// The box takes its own point from the row, while the outline lies at the point where the present
// will stand. Both tags carry the gift's number, which is how onBtn, purchase and reveal find the
// nodes again.
void Gift::addWrapped(const GiftVo& gift) {
    const int number = gift.getIid();
    addToRoom(Sprite::create(fmt::format("gift/box_{}.png", number)), {gift.getBoxx(), gift.getBoxy()},
              gift.getLevel(), kBoxTags + number);

    Button* outline = Button::create(fmt::format("gift/shader_{}.png", number));
    // The row's point is in the room picture's coordinates, but the outline is a child of the
    // scroll view, so it has to be converted to the parent's.
    outline->setPosition(room_->toParentTransform() * presentPoint(gift));
    outline->setTouchHandler([this, &gift](Widget&, TouchPhase phase) { onBtn(gift, phase); });
    scrollView_->addChild(outline, gift.getLevel(), kOutlineTags + number);
}

void Gift::addPresent(const GiftVo& gift) {
    if (!gift.getIspng())
        return addGiftAni(gift);
    const std::string picture = fmt::format("gift_{}.png", gift.getIid());
    log::debug("((((((({}", picture);
    addToRoom(Sprite::create("gift/" + picture), presentPoint(gift), gift.getLevel(),
              kPictureTags + gift.getIid());
}

// The number is padded to two digits: gift 7 plays "anipresents07Standby".
void Gift::addGiftAni(const GiftVo& gift) {
    addLooping("gift/gift", fmt::format("anipresents{:02}Standby", gift.getIid()), presentPoint(gift),
               gift.getLevel());
}

void Gift::addToRoom(Node* node, Vec2 position, int z, int tag) {
    node->setPosition(position);
    room_->addChild(node, z, tag);
}

// A skeleton that can't be created is skipped, and the room simply lacks that figure.
void Gift::addLooping(std::string_view skeleton, std::string_view animation, Vec2 position, int z) {
    if (SkeletonNode* figure = SkeletonNode::create(skeleton)) {
        figure->setAnimation(0, animation, true);
        addToRoom(figure, position, z);
    }
}

// The touch lands on the outline but the box shows it: it grows to 1.1 on Began and returns to 1
// in every other phase. Only Ended leads to an offer, so a cancelled touch costs nothing.
void Gift::onBtn(const GiftVo& gift, TouchPhase phase) {
    room_->childByTag(kBoxTags + gift.getIid())->setScale(phase == TouchPhase::Began ? kPressedBoxScale : 1);
    if (phase == TouchPhase::Ended)
        offer(gift);
}

void Gift::offer(const GiftVo& gift) {
    addBankLayer(kBlockSeconds);
    // A price equal to the coins in hand is still accepted: 50 coins buy a gift for 50, but not
    // one for 51.
    if (gift.getCoin() > coins::count())
        return notification::post(notification::kShowNoCoin);

    GiftLayer* popup = GiftLayer::create();
    popup->setCoinNum(gift.getCoin());
    popup->displayUI();
    popup->callBack = [this, &gift] { purchase(gift); };
    addChild(popup, zorder::kPopup);
}

void Gift::purchase(const GiftVo& gift) {
    addBankLayer(kBlockSeconds);
    // The outline goes first, so the same gift can't be tapped and bought a second time while its
    // box opens.
    scrollView_->childByTag(kOutlineTags + gift.getIid())->removeFromParent();
    showBoxLayer(gift);
    // A gift that will be wrapped again on the next visit costs nothing.
    if (DataManager::getInstance()->update(
            fmt::format("update gift set isok = 1 where id = {}", gift.getIid())) == 0)
        coins::add(gift.getCoin());
}

void Gift::showBoxLayer(const GiftVo& gift) {
    GiftBoxLayer* overlay = GiftBoxLayer::create();
    overlay->setBoxIndex(gift.getIid());
    overlay->callBack = [this, &gift] { reveal(gift); };
    addChild(overlay, zorder::kPopup);
}

// Runs when the opening overlay calls back. The box is only hidden, and half a second later the
// present is added by the same method that init uses for open gifts.
void Gift::reveal(const GiftVo& gift) {
    room_->childByTag(kBoxTags + gift.getIid())->setVisible(false);
    runAfter(kRevealSeconds, [this, &gift] {
        log::debug(" Tag {} ", gift.getIid());
        addPresent(gift);
    });
}

} // namespace velmira
