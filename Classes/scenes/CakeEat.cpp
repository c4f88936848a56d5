/*
 * Turns touches into progress on a grid block and into pets that eat. The init method seats the
 * pets, lays the table and serves the cake kept in the UserManager, while the touch listener is
 * added only when the transition has finished. Each touch then goes through onTouch, which marks
 * the grid, may slide the confirm button in and sets the pets eating. The grid needs its name and
 * its block from init before the first touch can be counted.
 */
#include "scenes/CakeEat.h"

#include "Component/EatSprite.h"
#include "animation/SkeletonNode.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "popups/OkRewardLayer.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "scenes/Props.h"

#include <fmt/core.h>

namespace velmira {
namespace {

struct Guest {
    const char* pet;
    Vec2 seat;
    int z;
};

// The order gives the tags: petC gets 200, petA 201, petD 202 and petB 203, and feedPets looks the
// pets up by the same numbers.
constexpr Guest kGuests[] = {
    {"petC", {180, 250}, 2},
    {"petA", {360, 270}, 1},
    {"petD", {640, 270}, 1},
    {"petB", {880, 250}, 1},
};

/// Of the pets, the plate and the cake.
constexpr float kScale = 0.65f;

// These keep their distance from the bottom of the screen.
constexpr Vec2 kPlatePoint{480, 200};
constexpr Vec2 kCakePoint{480, 300};
// A scene 1136 or more wide takes this point, 20 lower; a width of 1135 still takes kCakePoint.
constexpr Vec2 kWideScreenCakePoint{480, 280};
constexpr Vec2 kHintPoint{480, 350};
constexpr float kWideScreen = 1136;

constexpr int kTableZ = 9;
constexpr int kPlateZ = 10;

constexpr const char* kEatArea = "eat";
constexpr float kLeaveSeconds = 0.5f;

} // namespace

bool CakeEat::init() {
    if (!ParentScene::init())
        return false;
    initLoadBg("cake/bg1.jpg");
    buttonBar_->showLeftMapBtn(true);
    buttonBar_->showRightBtn(true);
    rubGrid_->setFuncName("cake");
    rubGrid_->clearData();
    rubGrid_->initBlock(kEatArea);

    addPets();
    layTable();
    serveCake();
    return true;
}

void CakeEat::addPets() {
    for (int tag = kFirstPetTag; const Guest& guest : kGuests)
        addDressedPet(*this, guest.pet, guest.seat, kScale, guest.z, tag++);
}

void CakeEat::layTable() {
    addForeground(*this, "cake/bg2.png", kTableZ);

    Sprite* plate =
        Sprite::create(fmt::format("cake/plate/{}.png", UserManager::getInstance()->getCakeSelPlateNum()));
    KxVisibleRect::setPosition(plate, kPlatePoint, Edge::Bottom);
    plate->setScale(kScale);
    addChild(plate, kPlateZ);
}

void CakeEat::serveCake() {
    RenderTexture* snapshot = UserManager::getInstance()->getCakeTexture();
    // CakeLayer stores null when no snapshot could be made; then there is neither a cake nor a
    // hint hand, and hintHand_ stays null.
    if (!snapshot)
        return;
    Sprite* cake = snapshot->takeSprite();
    cake->setScale(kScale);
    KxVisibleRect::setPosition(cake, contentSize().width < kWideScreen ? kCakePoint : kWideScreenCakePoint,
                               Edge::Bottom);

    EatSprite* edible = EatSprite::create();
    edible->addSprite(cake);
    edible->CloneSprite();
    edible->biteImage = "cake/eat.png";
    addChild(edible, zorder::kTopmost);
    hintHand_ = addHintHand(*edible, KxVisibleRect::getPosition(kHintPoint, Edge::Bottom), zorder::kTopmost);
}

void CakeEat::onEnter() {
    ParentScene::onEnter();
    playMusic();
}

void CakeEat::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    settleIn([this] { buttonBar_->viewLeftEnter(); });

    TouchListener* listener = TouchListener::create();
    listener->onBegan = [this](Touch& touch) {
        onTouch(touch.location());
        return true;
    };
    addListener(listener);
}

void CakeEat::onExit() {
    ParentScene::onExit();
    stopObserving();
}

void CakeEat::onTouch(Vec2 location) {
    // The pointer is cleared before the node goes, so a second touch cannot reach a hand that was
    // removed.
    if (hintHand_)
        std::exchange(hintHand_, nullptr)->removeFromParent();

    rubGrid_->checkBlock(location);
    rubGrid_->countBlock(kEatArea, rubGrid_->toLocal(location));
    // The flag keeps the button from sliding in again with each touch after the block is done.
    if (!confirmShown_ && rubGrid_->isBrushOk(kEatArea)) {
        confirmShown_ = true;
        buttonBar_->viewRightEnter();
    }
    feedPets();
}

void CakeEat::feedPets() {
    for (int seat = 0; seat < std::ssize(kGuests); ++seat) {
        if (auto* pet = childByTag<SkeletonNode>(kFirstPetTag + seat)) {
            // Both go on track 0 in this order: one pass of aniEat, then aniLoop repeating.
            pet->addAnimation(0, "aniEat", false);
            pet->addAnimation(0, "aniLoop", true);
        }
    }
}

void CakeEat::mapAction() {
    leaveForMap(kLeaveSeconds);
}

void CakeEat::confirmAction() {
    OkRewardLayer::award(*this, OkRewardLayer::kMostHearts, zorder::kTopmost);
}

void CakeEat::onKeyReleasedCallBack(Key) {
    backHome();
}

} // namespace velmira
