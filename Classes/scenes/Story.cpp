/*
 * Shows the four pets in their stored look while the narrator speaks, and leaves for the map
 * through one button. Pets and button are placed in init; the music starts on entering, but the
 * voice waits until the transition has finished. The common bars are hidden, so the scene adds a
 * next button of its own.
 */
#include "scenes/Story.h"

#include "Layer/DressedPet.h"
#include "animation/SkeletonNode.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/ControlManager.h"
#include "framework/MyActionManager.h"
#include "framework/Tags.h"
#include "ui/Button.h"

namespace velmira {
namespace {

// The two pets that stand higher, at y 80, are added before the two at y 40, so the nearer ones
// are drawn over them.
constexpr std::pair<const char*, Vec2> kPets[] = {
    {"petD", {820, 80}}, {"petC", {160, 80}}, {"petB", {590, 40}}, {"petA", {370, 40}}};
constexpr float kPetScale = 0.62f;
constexpr Vec2 kNextPoint{895, 579};

} // namespace

bool Story::init() {
    if (!ParentScene::init())
        return false;
    initLoadBg("home/bg_home.jpg");
    coinBar_->setVisible(false);
    buttonBar_->setVisible(false);
    addPets();
    addNextButton();
    return true;
}

void Story::onEnter() {
    ParentScene::onEnter();
    playMusic();
}

void Story::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    sound::play("Once upon a time.mp3");
}

void Story::nextAction() {
    sound::play(sound::kButton);
    ControlManager::getInstance()->goMap2();
}

void Story::addPets() {
    for (const auto& [name, point] : kPets) {
        SkeletonNode* pet = createDressedPet(name);
        if (!pet)
            continue;
        KxVisibleRect::setPosition(pet, point);
        pet->setScale(kPetScale);
        addChild(pet);
    }
}

void Story::addNextButton() {
    Button* next = Button::create("common/btn_next.png");
    KxVisibleRect::setPosition(next, kNextPoint, Edge::Top | Edge::Right);
    next->setClickHandler([this](Widget&) { nextAction(); });
    next->runAction(MyActionManager::getScaleAction());
    addChild(next, zorder::kButtonBar, tag::kNext);
}

} // namespace velmira
