/*
 * Builds the dress-up room around one skeleton that sits in a layer of its own. The boxes and the
 * random button both end in wear, which changes the skeleton and stores the number in one go; an
 * item from a box also earns a coin. init shows the make-over's dye and hair from the settings, so
 * those have to be written before this scene is created. Snapshots are rendered from the pet's
 * layer, which keeps the room out of them.
 */
#include "scenes/PetDress.h"

#include "Layer/DressedPet.h"
#include "animation/SkeletonNode.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/Keys.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr float kPetScale = 0.9f;
constexpr int kOptionsPerCategory = 9;
// One scale for each entry of kFramePoints, measured against the full-size picture; a further
// frame needs one here too.
constexpr std::array kPhotoScales{0.16f, 0.12f, 0.12f, 0.10f};

/// An open box sinks half out of the screen.
constexpr float kOpenBoxSink = BoxColumn::kSpacing;

Sprite* snapshotOf(Node* node, Size size) {
    RenderTexture* film = RenderTexture::create(size);
    film->render(node);
    return film->takeSprite();
}

// A picture of 800 by 600 is drawn at half scale, centred on 200, 150, into a film of 400 by 300,
// which it fills.
Sprite* halved(Sprite* picture) {
    const Size size = picture->contentSize() * 0.5f;
    picture->setScale(0.5f);
    picture->setPosition(size.centre());
    return snapshotOf(picture, size);
}

} // namespace

bool PetDress::init() {
    if (!DressingRoom::init())
        return false;
    openCoinAreas("dress");
    buttonBar_->showLeftDressBtn(true);
    addPet();
    // Comes after addPet, which reads this flag through showMakeOver; cleared earlier, the new
    // hair would never show.
    Settings::get().setBool(key::kSetHair, false);

    categories_ = DataManager::getInstance()->queryClothes(fmt::format("select * from {}tool", pet_));
    if (categories_.size() > BoxColumn::kSize)
        categories_.resize(BoxColumn::kSize);
    const auto onBox = [this](int index, bool opening) {
        currentBox_ = index;
        onBoxIcon(index, opening);
    };
    boxes_.emplace(*this, pet_, 1, kBoxTag, onBox, [this](int number) { onItem(number); });
    return true;
}

void PetDress::onEnterTransitionDidFinish() {
    DressingRoom::onEnterTransitionDidFinish();
    settleIn();
}

void PetDress::onExit() {
    DressingRoom::onExit();
    skeleton_ = nullptr;
    modelLayer_ = nullptr;
}

void PetDress::backAction() {
    ControlManager::getInstance()->goRoom();
}

void PetDress::nextAction() {
    ControlManager::getInstance()->goMap();
}

void PetDress::saveAction() {
    // Shrunk to a frame's size in one go, the pet's outlines would break up.
    Sprite* photo = halved(halved(snapshotOf(modelLayer_, realDesignSize_)));
    // The picture was halved twice, and the factor 4 makes up for it: 4 * 0.16 = 0.64 of the
    // quarter-size picture is 0.16 of the full one.
    photo->setScale(4 * kPhotoScales[nextFrame_]);
    KxVisibleRect::setPosition(photo, kFramePoints[nextFrame_]);
    // The first frame gives tag 221. After the last frame the count wraps to 0, and the tag then
    // finds the old snapshot to take down.
    const int tag = kPhotoTag + nextFrame_ + 1;
    removeChildByTag(tag);
    addChild(photo, kPhotoZ, tag);
    nextFrame_ = (nextFrame_ + 1) % kFramePoints.size();
}

void PetDress::randomAction() {
    for (const auto& category : categories_) {
        const int number = randomInt(1, kOptionsPerCategory);
        wear(*category, number);
        DataManager::getInstance()->update(
            fmt::format("update {}tool set selnum = {} where id = {}", pet_, number, category->getIid()));
    }
}

void PetDress::onBoxIcon(int index, bool opening) {
    if (opening)
        boxes_->makeRoomFor(index, kOpenBoxSink);
    else
        boxes_->comeBack();
}

void PetDress::addPet() {
    modelLayer_ = Layer::create();
    modelLayer_->setContentSize(kDesignSize);
    KxVisibleRect::setPosition(modelLayer_, {0, 0});
    addChild(modelLayer_, kPetZ);

    skeleton_ = SkeletonNode::create(pet_);
    if (!skeleton_)
        return;
    skeleton_->setPosition(kPetPoint);
    skeleton_->setScale(kPetScale);
    skeleton_->addAnimation(0, "aniLoop", true);
    modelLayer_->addChild(skeleton_, 1);
    if (Settings::get().getBool(key::kDressEnter))
        skeleton_->setSkin(kNaturalSkin);
    else
        showMakeOver();
}

void PetDress::showMakeOver() {
    const Settings& settings = Settings::get();
    skeleton_->setSkin(settings.getString(key::kSkin));
    // A drier that never came near the pet has set no style.
    const int hair = settings.getInt(key::kHairIndex);
    if (settings.getBool(key::kSetHair) && hair > 0)
        showHairStyle(skeleton_, pet_, hair);
}

void PetDress::onItem(int number) {
    // Box numbers start at 1, so box 1 is categories_[0]; 0 means that no box has been touched,
    // and a box without a row is ignored too.
    if (currentBox_ < 1 || currentBox_ > std::ssize(categories_))
        return;
    const Clothes& category = *categories_[currentBox_ - 1];
    wear(category, number);
    rubGrid_->addCoin(category.getName(), rubGrid_->toLocal(centre_));
}

void PetDress::wear(const Clothes& category, int number) {
    showPetPart(skeleton_, pet_, category.getName(), number);
    storePart(category.getName(), number);
}

} // namespace velmira
