/*
 * Lets the player decorate a room for a visiting pet and save a picture of it. A choice in the
 * item bar arrives in onItemBar, which acts by the open box: it changes the wallpaper, replaces a
 * loose item, or adjusts the single lights or balloons skeleton. Loose items report their own
 * touches, while the scene's listener handles the pet and the balloons. Both ways of dragging meet
 * in followFinger and share lastTouch_, which has to be set when a touch begins.
 */
#include "scenes/HouseLayer.h"

#include "animation/SkeletonNode.h"
#include "controls/MoveSprite.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/Keys.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "popups/OkRewardLayer.h"
#include "scene/RenderTexture.h"
#include "scenes/Props.h"

#include <fmt/core.h>

namespace velmira {
namespace {

/// In the order of the boxes.
enum class Category { Lights = 1, Banner, Wallpaper, Cake, Decoration, Balloons };

constexpr Vec2 kBannerPoint{480, 540};
constexpr Vec2 kCakePoint{180, 200};
constexpr Vec2 kDecorationPoint{780, 200};
constexpr Vec2 kBalloonsPoint{180, 520};
constexpr Vec2 kPetPoint{480, 200};
constexpr float kPetScale = 0.6f;

constexpr int kItemZ = 10;
constexpr int kBalloonsZ = 11;
constexpr int kPetZ = 20;
constexpr int kHeldZ = 100;

/// Nothing is dragged this near to an edge of the screen.
constexpr float kEdgeMargin = 20;
constexpr float kPetLandingSeconds = 2;

constexpr float kReadBackDelaySeconds = 0.2f;

/// The pet whose place on the map has to be bought.
constexpr std::string_view kLockedPet = "petD";

constexpr std::string_view kItemVoices[] = {"Wow, It is amazing.mp3", "You are really a.mp3",
                                            "I am really stunned.mp3"};
constexpr std::string_view kConfirmVoices[] = {"You did a great job.mp3", "Hurray! Nice job.mp3.mp3"};

std::string wallpaper(int number) {
    return fmt::format("house/wallpaper/{}.jpg", number);
}

// A null node covers nothing, so pickUp can ask about balloons that haven't been tied yet.
bool covers(const Node* node, Vec2 point) {
    return node && node->boundingBox().contains(point);
}

} // namespace

HouseLayer::HouseLayer()
    : DecoratingScene("house", "petvelmira1.0_noncore_backgrounddecoration"),
      AlbumSaver(static_cast<Node&>(*this)) {}

bool HouseLayer::init() {
    if (!DecoratingScene::init())
        return false;
    petPool_ = {"petA", "petC", "petD", "petB"};
    // The locked pet joins the draw only once this setting is true; otherwise three pets remain,
    // so there is always another one to change to.
    if (!Settings::get().getBool(key::kIsMapPetCoin))
        std::erase(petPool_, kLockedPet);
    UserManager::getInstance()->setStateCount(0);
    rubGrid_->setFuncName("");
    rubGrid_->clearData();

    initLoadBg(wallpaper(1));
    addPet();
    buttonBar_->showLeftHouseBtn(true);
    addBoxes();
    return true;
}

void HouseLayer::onEnterTransitionDidFinish() {
    DecoratingScene::onEnterTransitionDidFinish();
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [this](Touch& touch) { return pickUp(touch.location()); };
    listener->onMoved = [this](Touch& touch) { carry(touch.location()); };
    // A cancelled touch ends like a lifted finger, so the pet isn't left hanging and the balloons
    // return to their layer.
    listener->onEnded = listener->onCancelled = [this](Touch&) { putDown(); };
    addListener(listener);
}

void HouseLayer::onExit() {
    DecoratingScene::onExit();
    withdrawRequest();
}

void HouseLayer::confirmAction() {
    // The reward is the full number of hearts, however much or little has been decorated.
    OkRewardLayer::award(*this, OkRewardLayer::kMostHearts, zorder::kPopup);
    sound::play(randomElement(kConfirmVoices));
}

void HouseLayer::addPet() {
    const int count = static_cast<int>(petPool_.size());
    const int drawn = randomInt(0, count - 1);
    // Drawing the same pet again moves on to the next in the pool, wrapping at the end: with four
    // pets, a 3 after a 3 becomes 0. So a change always brings a different pet.
    lastPet_ = drawn == lastPet_ ? (drawn + 1) % count : drawn;

    if (pet_)
        pet_->removeFromParent();
    pet_ = addDressedPet(*this, petPool_[lastPet_], kPetPoint, kPetScale, kPetZ);
}

// ---- Decorating

void HouseLayer::onItemBar(int number) {
    // Boxes count from 1 like the enum, so box 4 is Cake. A value outside it changes nothing in
    // the room, but the button check and the voice below still follow.
    switch (static_cast<Category>(currentBox())) {
    case Category::Lights:
        hangLights(number);
        break;
    case Category::Banner:
        placeItem(kBannerTag, kBannerPoint, number);
        break;
    case Category::Wallpaper:
        background_->setPicture(wallpaper(number));
        break;
    case Category::Cake:
        placeItem(kCakeTag, kCakePoint, number);
        break;
    case Category::Decoration:
        placeItem(kDecorationTag, kDecorationPoint, number);
        break;
    case Category::Balloons:
        tieBalloons(number);
        break;
    }
    checkShowBtn();
    sound::play(randomElement(kItemVoices));
}

// The skeleton is created on the first choice and kept; later choices only change its skin, number
// 3 giving "light03". If creation fails, the member stays null and the next choice tries again.
void HouseLayer::hangLights(int number) {
    if (!lights_) {
        lights_ = addSkeleton("animation/light", kDesignCentre, kItemZ, kLightsTag);
        if (!lights_)
            return;
        lights_->setAnimation(0, "light", true);
    }
    lights_->setSkin(fmt::format("light0{}", number));
}

// Here the number picks an animation, 2 being "balloon02". The same node is reused, so balloons
// that were dragged stay where they are when another kind is chosen.
void HouseLayer::tieBalloons(int number) {
    if (!balloons_)
        balloons_ = addSkeleton("animation/balloon", kBalloonsPoint, kBalloonsZ, kBalloonsTag);
    if (!balloons_)
        return;
    // Clears what the previous animation left on the bones and slots before the new one starts.
    balloons_->setToSetupPose();
    balloons_->setAnimation(0, fmt::format("balloon0{}", number), true);
}

SkeletonNode* HouseLayer::addSkeleton(std::string_view folder, Vec2 designPoint, int z, int tag) {
    SkeletonNode* skeleton = SkeletonNode::create(folder);
    if (skeleton) {
        KxVisibleRect::setPosition(skeleton, designPoint);
        addChild(skeleton, z, tag);
    }
    return skeleton;
}

// There is one item for each tag: the old one is removed, and the new one starts at the standard
// point even if the old one had been dragged away.
void HouseLayer::placeItem(int tag, Vec2 designPoint, int number) {
    removeChildByTag(tag);
    MoveSprite* item = MoveSprite::create(itemPicture(tag, number, false));
    item->setOnBeganListener([this, number](TouchSprite& sender) { onSelIconTouchBegan(sender, number); });
    item->setOnMovedListener([this](TouchSprite& sender) { onSelIconTouchMoved(sender); });
    item->setOnEndedListener([number](TouchSprite& sender) { onSelIconTouchEnded(sender, number); });
    KxVisibleRect::setPosition(item, designPoint);
    addChild(item, kItemZ, tag);
}

std::string_view HouseLayer::getCategoryName(int tag) {
    if (tag == kCakeTag)
        return "cake";
    // Every tag other than cake and decoration counts as banner.
    return tag == kDecorationTag ? "decoration" : "banner";
}

// The number is both folder and start of the file name: cake 3 is "house/cake/3/3_s.png" while
// held and "house/cake/3/3_d.png" when put down.
std::string HouseLayer::itemPicture(int tag, int number, bool held) {
    return fmt::format("house/{0}/{1}/{1}_{2}.png", getCategoryName(tag), number, held ? 's' : 'd');
}

// ---- Dragging

void HouseLayer::onSelIconTouchBegan(TouchSprite& item, int number) {
    item.setLocalZ(kHeldZ);
    item.setPicture(itemPicture(item.tag(), number, true));
    // Without this, the first move would be measured from where the previous drag ended, and the
    // item would jump.
    lastTouch_ = item.touch()->location();
}

void HouseLayer::onSelIconTouchMoved(TouchSprite& item) {
    followFinger(item, item.touch()->location());
}

void HouseLayer::onSelIconTouchEnded(TouchSprite& item, int number) {
    item.setLocalZ(kItemZ);
    item.setPicture(itemPicture(item.tag(), number, false));
}

// The pet is tested first because it stands in front of the balloons, so it wins where they
// overlap. carriesBalloons_ records the choice for carry and putDown; a touch on neither returns
// false.
bool HouseLayer::pickUp(Vec2 point) {
    lastTouch_ = point;
    if (covers(pet_, point)) {
        carriesBalloons_ = false;
        animatePet("aniUp", false);
        playModelFirstSound("Do you want to.mp3");
        return true;
    }
    if (covers(balloons_, point)) {
        carriesBalloons_ = true;
        balloons_->setLocalZ(kHeldZ);
        return true;
    }
    return false;
}

// The balloons need no null test here, since the flag is set only after they were found under the
// finger. The pet changes to its carried animation only when it could really move.
void HouseLayer::carry(Vec2 point) {
    if (carriesBalloons_)
        followFinger(*balloons_, point);
    else if (pet_ && followFinger(*pet_, point))
        animatePet("aniUpstandby", true);
}

void HouseLayer::putDown() {
    if (carriesBalloons_) {
        balloons_->setLocalZ(kBalloonsZ);
        return;
    }
    animatePet("aniDown", false);
    // The landing animation plays once, and the idle loop takes over two seconds later.
    runAfter(kPetLandingSeconds, [this] { animatePet("aniLoop", true); });
}

// Moves by the finger's travel, not to the finger, so the node keeps its grip point: a node at
// (100, 100) with the finger going from (50, 50) to (60, 55) lands on (110, 105). A target on or
// beyond the 20-point margin is refused and the node stays put. lastTouch_ advances even then, so
// the next step counts from the latest finger position.
bool HouseLayer::followFinger(Node& node, Vec2 point) {
    const Vec2 target = node.position() + point - std::exchange(lastTouch_, point);
    const bool inside = target.x > kEdgeMargin && target.x < realDesignSize_.width - kEdgeMargin &&
                        target.y > kEdgeMargin && target.y < realDesignSize_.height - kEdgeMargin;
    if (inside)
        node.setPosition(target);
    return inside;
}

void HouseLayer::animatePet(std::string_view animation, bool loop) {
    if (!pet_)
        return;
    // Resets the pose first, so nothing of the interrupted animation shows in the next one.
    pet_->setToSetupPose();
    pet_->setAnimation(0, animation, loop);
}

// ---- The photo

void HouseLayer::saveAction() {
    // The controls are hidden just for the snapshot and come back within the same call, so they
    // are missing from the photo but don't vanish from the screen for the wait. The snapshot is
    // stored before the delay starts, because savePhoto is handed texture_ only when the delay is
    // over.
    setControlsVisible(false);
    setTexture(takeSnapshot(this));
    setControlsVisible(true);
    // Reading the pixels back is slow, so it is kept out of the frame of the tap.
    scheduleOnce("savePhoto", kReadBackDelaySeconds, [this] { savePhoto(texture_); });
}

void HouseLayer::setControlsVisible(bool visible) {
    buttonBar_->setVisible(visible);
    coinBar_->setVisible(visible);
    setBoxesVisible(visible);
}

} // namespace velmira
