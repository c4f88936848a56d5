/*
 * Grooms the pet with one tool after another, in the order of rows_. createTool puts a tool beyond
 * the right edge, toolEnter slides it in, and the touch handlers pass each drag to groomer_ for
 * the effect and to rubGrid_ for the progress. On release, updateTool sends away a tool that has
 * done enough and brings the next, while toolReset returns one that has not. busy_ holds off the
 * handlers during a slide, and dragging_ marks a drag that has properly begun. After the last tool
 * the button to the next scene comes in.
 */
#include "scenes/Petvelmira.h"

#include "Layer/DressedPet.h"
#include "audio/Audio.h"
#include "controls/ClickMoveSprite.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/UserManager.h"
#include "graphics/Image.h"
#include "scene/Actions.h"
#include "scene/ColorLayer.h"
#include "scenes/Groomer.h"

#include <fmt/core.h>

namespace velmira {
namespace {

/// Behind the squirrel's head, from the middle of the screen.
constexpr Rect kBlackPanel{-100, 50, 200, 100};

/// Tools travel this far below the middle of the screen.
constexpr float kToolDrop = 100;
constexpr float kRestRightOfCentre = 300;
constexpr float kOffScreen = 100;
constexpr int kToolZ = 201;

constexpr float kSlideSeconds = 0.4f;
constexpr float kSnapBackSeconds = 0.1f;
constexpr float kRestAfterSnapSeconds = 0.5f;
constexpr float kToolGoneSeconds = 0.5f;
constexpr float kNextToolSeconds = 0.7f;

} // namespace

// Defaulted here, where Groomer is a complete type, which a unique_ptr needs in order to delete
// it.
Petvelmira::Petvelmira() = default;
Petvelmira::~Petvelmira() = default;

bool Petvelmira::init() {
    if (!ParentScene::init())
        return false;
    pet_ = UserManager::getInstance()->getSelPetName();
    rubGrid_->setFuncName(pet_);
    rubGrid_->clearData();
    // rowOf turns a tool's tag, which is its row id, into an index, so the ids have to run 1, 2, 3
    // without a gap, in this order.
    rows_ =
        DataManager::getInstance()->querySpaTool(fmt::format("select * from {}spatool order by id ", pet_));

    addBathroom();
    buttonBar_->showLeftMapBtn(true);
    buttonBar_->showRightNextBtn(true);
    groomer_ = std::make_unique<Groomer>(*this, pet_);
    createTool();
    return true;
}

void Petvelmira::onEnter() {
    ParentScene::onEnter();
    playMusic();
}

void Petvelmira::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    settleIn([this] {
        buttonBar_->viewLeftEnter();
        toolEnter();
    });
}

void Petvelmira::onExit() {
    ParentScene::onExit();
    stopObserving();
    stopUseSound();
}

void Petvelmira::nextAction() {
    leave([] { ControlManager::getInstance()->goPetMake(); });
}

void Petvelmira::addBathroom() {
    if (pet_ == "petC") {
        ColorLayer* panel = ColorLayer::create(kBlack, kBlackPanel.size);
        panel->setPosition(centre_ + kBlackPanel.origin);
        addChild(panel);
    }
    initLoadBg(fmt::format("{}/spa_bg.jpg", roomFolderOf(pet_)));
}

void Petvelmira::createTool() {
    // With an empty table no tool is made, and tool_ stays unset, which slideTool allows for.
    if (toolPosition_ >= rows_.size())
        return;
    const SpaTool& row = *rows_[toolPosition_];
    ClickMoveSprite* tool = ClickMoveSprite::create(fmt::format("{}/velmira/{}.png", pet_, row.getName()));
    tool->setOnBeganListener([this](TouchSprite& sender) { onToolTouchBegan(sender); });
    tool->setOnMovedListener([this](TouchSprite& sender) { onToolTouchMoved(sender); });
    tool->setOnEndedListener([this](TouchSprite& sender) { onToolTouchEnded(sender); });
    tool->setAnchor({row.getAx(), row.getAy()});
    tool->setPosition({realDesignSize_.width + kOffScreen, centre_.y - kToolDrop});
    addChild(tool, kToolZ, row.getIid());
    setSelTool(tool);
}

void Petvelmira::toolEnter() {
    slideTool(moveTo(kSlideSeconds, centre_ + Vec2{kRestRightOfCentre, -kToolDrop}));
}

void Petvelmira::toolReset() {
    slideTool(sequence(moveTo(kSnapBackSeconds, centre_ + Vec2{kRestRightOfCentre, -kToolDrop}),
                       delay(kRestAfterSnapSeconds)));
}

void Petvelmira::toolOut() {
    // The slide ends after 0.4 s and the tool is removed after 0.5 s. updateTool makes the next
    // one after 0.7 s, so the old tool has gone by then; keep that order when changing the times.
    slideTool(sequence(moveTo(kSlideSeconds, {-kOffScreen, centre_.y - kToolDrop}),
                       delay(kToolGoneSeconds - kSlideSeconds), removeSelf()));
}

void Petvelmira::slideTool(const ActionPtr& slide) {
    if (!tool_)
        return;
    busy_ = true;
    tool_->runAction(sequence(slide, call([this] { busy_ = false; })));
}

void Petvelmira::updateTool() {
    toolOut();
    if (++toolPosition_ == rows_.size()) {
        buttonBar_->viewRightAction(true);
        return;
    }
    runAfter(kNextToolSeconds, [this] {
        createTool();
        toolEnter();
    });
}

void Petvelmira::onToolTouchBegan(TouchSprite& sender) {
    const SpaTool* row = rowOf(sender);
    if (busy_ || menuLocked_ || !row)
        return;
    dragging_ = true;
    // Only a change of tool lays the blocks out anew; one that is taken up again after falling
    // short goes on with the same blocks.
    if (std::exchange(preparedToolId_, sender.tag()) != sender.tag()) {
        rubGrid_->removeBlock();
        rubGrid_->initBlock(row->getName());
    }
    calIconPoint(sender, *row);
    soundActionLoop(*row);

    const auto kind = Groomer::kindNamed(row->getName());
    if (kind == Groomer::Kind::Shampoo && !outline_)
        setPImage(Image::load(fmt::format("{}/shader.png", pet_)));
    groomer_->begin(kind, sender, sender.touch()->location());
    // The comb is left out because it plays its sound on the first move instead.
    if (kind != Groomer::Kind::Comb && kind != Groomer::Kind::Unknown)
        soundAction(*row);
}

void Petvelmira::onToolTouchMoved(TouchSprite& sender) {
    // A tool that was grabbed while it slid has had no start yet.
    if (!dragging_)
        return onToolTouchBegan(sender);
    if (busy_ || menuLocked_)
        return;

    const Touch& touch = *sender.touch();
    sender.setPosition(touch.location());
    const SpaTool& row = *rowOf(sender);
    const auto kind = Groomer::kindNamed(row.getName());
    if (kind == Groomer::Kind::Unknown)
        return;
    if (kind == Groomer::Kind::Comb)
        soundAction(row);

    const Groomer::Step step{touch.location(), touch.previousLocation(), workOffset_, effectOffset_};
    groomer_->step(kind, sender, step, outline_);
    rubGrid_->checkBlock(step.workPoint());
    rubGrid_->countBlock(row.getName(), rubGrid_->toLocal(step.workPoint()));
}

void Petvelmira::onToolTouchEnded(TouchSprite& sender) {
    const SpaTool* row = rowOf(sender);
    // menuLocked_ does not count here: a drag that the menu breaks into still has to end, or its
    // use sound would go on.
    if (busy_ || !row)
        return;
    dragging_ = false;
    stopUseSound();
    groomer_->letGo(sender);
    if (rubGrid_->isBrushOk(row->getName())) {
        updateTool();
        groomer_->finish(Groomer::kindNamed(row->getName()));
    } else {
        toolReset();
    }
}

const SpaTool* Petvelmira::rowOf(const Node& tool) const {
    const int index = tool.tag() - 1;
    return index >= 0 && index < std::ssize(rows_) ? rows_[index].get() : nullptr;
}

// Offsets from the grip, the point that sits under the finger, stay valid while the tool moves.
// For an unscaled picture of 100 by 80 gripped at 0.5, 0.5, a work point at 0.1, 0.9 gives -40,
// 32.
void Petvelmira::calIconPoint(const Node& tool, const SpaTool& row) {
    const auto inScene = [&](float x, float y) { return tool.toWorld(tool.contentSize().pointAt({x, y})); };
    const Vec2 grip = inScene(row.getAx(), row.getAy());
    workOffset_ = inScene(row.getPx(), row.getPy()) - grip;
    effectOffset_ = inScene(row.getPsqx(), row.getPsqy()) - grip;
}

void Petvelmira::soundAction(const SpaTool& row) {
    // insert reports true just for the first time a name comes in, so the repeated calls from the
    // comb's moves play one sound.
    if (kindsPickedUp_.insert(row.getName()).second)
        playPickSound(row.getPickSound());
}

void Petvelmira::soundActionLoop(const SpaTool& row) {
    playUseSound(row.getUseSound());
}

void Petvelmira::stopUseSound() {
    // The id is swapped out as it is read, so a second call, as from onExit after a release,
    // passes kNoEffect.
    Audio::get().stopEffect(std::exchange(useSoundId_, Audio::kNoEffect));
}

} // namespace velmira
