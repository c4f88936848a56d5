/*
 * Lets a tool be dragged from the option bar onto the pet, with page_ deciding whether a drag
 * styles hair or rubs in dye. The bar's callbacks carry a drag from onDragBegan, which makes the
 * tool and loads the dye, through onDragMoved, which applies it, to onDragEnded, which sends the
 * tool back and settles the result. dragging_ and busy_ tie these steps together. Painting runs
 * through coat_, which is given this scene and exists only once addPet has run.
 */
#include "scenes/PetMake.h"

#include "Layer/DressedPet.h"
#include "animation/SkeletonNode.h"
#include "controls/ItemBarMove.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/Keys.h"
#include "framework/UserManager.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr Size kBarSize{110, 400};
constexpr Size kItemSize{110, 110};
constexpr Vec2 kListPoint{5, 15};
constexpr Vec2 kBarOutPoint{1100, 320};
constexpr Vec2 kBarInPoint{910, 320};
constexpr int kBarZ = 22;

constexpr int kToolZ = 201;
constexpr int kToolTag = 100;
/// The tool vanishes well before its glide would end.
constexpr float kToolGlideSeconds = 0.3f;
constexpr float kToolGoneSeconds = 0.1f;

/// Where the drier takes effect.
constexpr Rect kHairArea{318, 129, 346, 435};
/// The options up to this id are the hair styles of that number; the dyes follow.
constexpr int kLastHairOption = 5;
constexpr int kStepsToKeepDye = 30;
/// Both pages pay through this area of the pet's grooming table.
constexpr const char* kCoinArea = "shower_head";

constexpr float kVoicePauseSeconds = 3;
constexpr std::string_view kSilence = "0.mp3";

struct Comments {
    std::string_view pet;
    std::string_view onHair[3];
    std::string_view onDye[3];
};
constexpr Comments kComments[] = {
    {"petA",
     {"WowThisfabulous.mp3", "I love this style.mp3", kSilence},
     {"Magic makes you.mp3", "This color matches me.mp3", kSilence}},
    {"petB",
     {"I can't wait to show.mp3", "This is wonderful.mp3", kSilence},
     {"Something sweet.mp3", "I love this color.mp3", kSilence}},
    {"petC",
     {"You are really a stylist.mp3", "I think my friend.mp3", kSilence},
     {"You certainly know.mp3", "I am the luckiest.mp3", kSilence}},
    {"petD",
     {"You made the best.mp3", "You have a exquisite taste.mp3", kSilence},
     {"Please make me stunning.mp3", "Everyone will look at me.mp3", kSilence}},
};

/// A stranger gets the last row.
const Comments& commentsOf(std::string_view pet) {
    // The search stops before the last row, so a failed one yields the position of that row, not
    // the end of the array, and can be dereferenced.
    return *std::find_if(std::begin(kComments), std::end(kComments) - 1,
                         [pet](const Comments& row) { return row.pet == pet; });
}

int dyeNumber(int optionId) {
    return optionId - kLastHairOption;
}

/// The dyes' skins follow the natural one.
std::string skinOfDye(int optionId) {
    // Option 6 is dye 1 and wears skin02; option 7 is dye 2 and wears skin03.
    return fmt::format("skin0{}", 1 + dyeNumber(optionId));
}

} // namespace

bool PetMake::init() {
    if (!DressingRoom::init())
        return false;
    openCoinAreas(pet_);
    buttonBar_->showLeftMakeBtn(true);
    addPet();
    addOptionBar();
    return true;
}

void PetMake::onEnterTransitionDidFinish() {
    DressingRoom::onEnterTransitionDidFinish();
    settleIn([this] {
        buttonBar_->viewEnter();
        optionBar_->viewEnter();
    });
}

void PetMake::backAction() {
    if (page_ == Page::Dye)
        turnTo(Page::Hair);
    else
        ControlManager::getInstance()->goRoom();
}

void PetMake::nextAction() {
    if (page_ == Page::Hair)
        turnTo(Page::Dye);
    else
        ControlManager::getInstance()->goPetDress();
}

void PetMake::initScribbleNode(std::string_view slot, const std::string& picture, Scribble::BrushType type,
                               bool fill) {
    coat_->initScribbleNode(slot, picture, type, fill);
}

void PetMake::nodeBegan(std::string_view slot, std::string_view /*brush*/, Scribble::BrushType /*type*/) {
    coat_->nodeBegan(slot);
}

void PetMake::nodeMove(std::string_view slot, Vec2 from, Vec2 to) {
    coat_->nodeMove(slot, from, to);
}

void PetMake::nodeEnd(std::string_view slot, const std::string& picture, Scribble::BrushType /*type*/) {
    coat_->nodeEnd(slot, picture);
}

void PetMake::addPet() {
    skinName_ = kNaturalSkin;
    // The settings go back to the natural coat too, so that leaving without a dye hands dress-up
    // no skin of an earlier visit.
    Settings::get().setString(key::kSkin, skinName_);
    // Or a drier that misses would send the pet to dress-up in the hair of an earlier visit.
    Settings::get().setInt(key::kHairIndex, 0);
    skeleton_ = SkeletonNode::create(pet_);
    if (skeleton_) {
        KxVisibleRect::setPosition(skeleton_, kPetPoint);
        skeleton_->addAnimation(0, "aniLoop2", true);
        skeleton_->setSkin(skinName_);
        skeleton_->update(0);
        addChild(skeleton_, kPetZ);
    }
    coat_.emplace(skeleton_, pet_, *this);
}

void PetMake::addOptionBar() {
    optionBar_ = ItemBarMove::create();
    optionBar_->setAnchor({1, 0.5f});
    optionBar_->setIsVerticalBar(true);
    optionBar_->setFuncName("make");
    optionBar_->setIconPath(pet_);
    optionBar_->setContentSize(kBarSize);
    optionBar_->setIconSize(kItemSize);
    optionBar_->setListViewPoint(kListPoint);
    optionBar_->setOutPoint(KxVisibleRect::getPosition(kBarOutPoint, Edge::Right));
    optionBar_->setInPoint(KxVisibleRect::getPosition(kBarInPoint, Edge::Right));
    optionBar_->setBgName("common/make_bar.png");
    optionBar_->displayUI();
    optionBar_->touchBeganCallBack = [this](int optionId, Vec2 point) { onDragBegan(optionId, point); };
    optionBar_->touchMovedCallBack = [this](int optionId, Vec2 point) { onDragMoved(optionId, point); };
    optionBar_->touchEndedCallBack = [this](int, Vec2 iconPoint) { onDragEnded(iconPoint); };
    addChild(optionBar_, kBarZ);
}

// page_ changes at once but the bar's list only later; onDragBegan allows for the gap. The enum's
// value is the row id that the bar is asked for.
void PetMake::turnTo(Page page) {
    page_ = page;
    optionBar_->changeItem(static_cast<int>(page));
}

// ---- Dragging

void PetMake::onDragBegan(int optionId, Vec2 point) {
    // While the bar slides out, it still lists the options of the page that was left.
    if (UserManager::getInstance()->getClothes()->getIid() != static_cast<int>(page_))
        return;
    dragging_ = true;
    // A drag that starts while a tool is still out counts as a drag but makes no second tool: the
    // option, the voice line and the skin stay as they were.
    if (std::exchange(busy_, true))
        return;

    createTool(optionId);
    tool_->setPosition(point);
    lastPoint_ = point;
    // Taking up the same option again leaves the grid's data alone.
    if (std::exchange(lastOption_, optionId) != optionId)
        rubGrid_->clearData();

    if (page_ == Page::Hair) {
        hairVoice_.line = randomElement(commentsOf(pet_).onHair);
        soundAction2();
    } else {
        dyeVoice_.line = randomElement(commentsOf(pet_).onDye);
        soundAction1();
        skinName_ = skinOfDye(optionId);
        coat_->load(skinName_);
    }
}

// Dye works wherever the finger goes, hair only inside kHairArea, and each move in there stores
// the style anew.
void PetMake::onDragMoved(int optionId, Vec2 point) {
    if (!dragging_)
        return;
    tool_->setPosition(point);
    if (page_ == Page::Dye)
        rubDye(point);
    else if (KxVisibleRect::getRect(kHairArea).contains(point))
        styleHair(optionId);
}

void PetMake::onDragEnded(Vec2 iconPoint) {
    // The end of a touch whose start was turned away arrives here too; there is then no tool to
    // put away.
    if (!std::exchange(dragging_, false))
        return;
    putToolAway(iconPoint);
    // Set even if the drier missed. The hair index is then still 0, unless an earlier drag has set
    // it, and dress-up tests both.
    if (page_ == Page::Hair)
        Settings::get().setBool(key::kSetHair, true);
    else
        finishDye();
}

void PetMake::createTool(int optionId) {
    setSelTool(Sprite::create(page_ == Page::Hair
                                  ? fmt::format("{}/hair_drier/{}_u.png", pet_, optionId)
                                  : fmt::format("{}/hair_dye/{}_u.png", pet_, dyeNumber(optionId))));
    addChild(tool_, kToolZ, kToolTag);
}

void PetMake::putToolAway(Vec2 iconPoint) {
    tool_->runAction(moveTo(kToolGlideSeconds, iconPoint));
    // busy_ stays set until the tool is hidden and its icon is back, so onDragBegan makes no new
    // one before that.
    runAfter(kToolGoneSeconds, [this, iconPoint] {
        tool_->setPosition(iconPoint);
        tool_->setVisible(false);
        optionBar_->showIcon();
        busy_ = false;
    });
}

// ---- What the tools do

void PetMake::styleHair(int number) {
    showHairStyle(skeleton_, pet_, number);
    Settings::get().setInt(key::kHairIndex, number);
    databashHair();
    if (hasStyledTail(pet_))
        databashTail();
    payOnce(hairCoinGiven_);
}

void PetMake::databashHair() const {
    storePart("hair", Settings::get().getInt(key::kHairIndex));
}

void PetMake::databashTail() const {
    storePart("tail", Settings::get().getInt(key::kHairIndex));
}

void PetMake::rubDye(Vec2 point) {
    // exchange hands over the previous point while storing the new one, so that the strokes join
    // up: after a move from 100, 200 to 104, 203 the next stroke starts at 104, 203.
    coat_->stroke(point, std::exchange(lastPoint_, point));
    Settings::get().setString(key::kSkin, skinName_);
    ++dyeSteps_;
    payOnce(dyeCoinGiven_);
}

void PetMake::finishDye() {
    // The count restarts with each drag, so two drags of 20 steps do not add up to 40. 29 steps
    // fall back to the natural skin, which also takes off a dye that an earlier drag had kept.
    const bool kept = std::exchange(dyeSteps_, 0) >= kStepsToKeepDye;
    const std::string skin = kept ? skinName_ : kNaturalSkin;
    coat_->show(skin);
    Settings::get().setString(key::kSkin, skin);
    DataManager::getInstance()->update(
        fmt::format("update petmodel set skinname = '{}' where name = '{}'", skin, pet_));
}

// The flags live as long as the scene, so each page pays at most one coin per visit, however often
// its tool is used.
void PetMake::payOnce(bool& given) {
    if (!std::exchange(given, true))
        rubGrid_->addCoin(kCoinArea, rubGrid_->toLocal(centre_));
}

void PetMake::speak(Voice& voice) {
    if (std::exchange(voice.locked, true))
        return;
    sound::play(voice.line);
    // The lambda holds a reference, so voice has to be a member of the scene and not a local. A
    // line chosen within these 3 seconds is passed over, not queued.
    runAfter(kVoicePauseSeconds, [&voice] { voice.locked = false; });
}

} // namespace velmira
