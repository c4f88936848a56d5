/*
 * Shows the animated house, logo and four pets, and waits for a tap on the play area. Scenery and
 * buttons are built in init, but the tap listener is added only once the transition has finished.
 * The first tap inside the area switches the listener off and calls play, which goes to the map
 * after a short delay.
 */
#include "scenes/Home.h"

#include "3rdparty_depends/Analytics.h"
#include "3rdparty_depends/PrivacyPolicy.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "3rdparty_depends/moregamebutton/ZintMoreGameButton.h"
#include "Layer/DressedPet.h"
#include "animation/SkeletonNode.h"
#include "core/Settings.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/ControlManager.h"
#include "framework/Keys.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "graphics/SpriteFrameCache.h"
#include "popups/DialogLayer.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Rect kPlayArea{395, 248, 168, 138};
// Time for the sound, the particles and the house's touch animation before the scene changes.
constexpr float kLeaveSeconds = 1.1f;
constexpr int kHouseZ = 0;
constexpr int kLogoZ = 20;

constexpr float kPetScale = 0.65f;

struct Pet {
    const char* name;
    Vec2 fromCentre;
    int z;
};

// The pets lower on the screen have the higher z, so they are drawn in front of those further up:
// petA at -430 has 10, petD at -200 has 7.
constexpr Pet kPets[] = {
    {"petA", {-300, -430}, 10},
    {"petB", {310, -420}, 9},
    {"petC", {-285, -200}, 8},
    {"petD", {285, -200}, 7},
};

/// From the screen's upper right corner.
constexpr Vec2 kPrivacyOffset{-120, -20};
constexpr int kPrivacyZ = 50;

} // namespace

bool Home::init() {
    if (!ParentScene::init())
        return false;
    UserManager::getInstance()->setModelid(1);
    initLoadBg("home/bg_home.jpg");
    // Both bars come with the parent scene; the title has no use for them, so they are hidden
    // rather than left out.
    coinBar_->setVisible(false);
    buttonBar_->setVisible(false);

    house_ = addScenery("home", kHouseZ);
    addScenery("home/logo", kLogoZ);
    addPets();
    initMoreGame();
    addPrivacyButton();
    return true;
}

void Home::onEnter() {
    Analytics::getInstance()->sendScreenEvent("petvelmira1.0_cover");
    ParentScene::onEnter();
    // Stays true while the title is on screen; onExit sets it back to false.
    Settings::get().setBool(key::kIsHomeToMap, true);
    purgeUnusedPictures();
    playMusic();
}

void Home::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    TouchListener* playArea = TouchListener::create();
    playArea->onBegan = [this, playArea](Touch& touch) {
        const Vec2 point = toLocal(touch.location());
        if (KxVisibleRect::getRect(kPlayArea).contains(point)) {
            // Switched off before play runs, so that quick further taps can't start the sound
            // again or ask for the map twice.
            playArea->setEnabled(false);
            play(point);
        }
        return true;
    };
    addListener(playArea);
}

void Home::onExit() {
    Settings::get().setBool(key::kIsHomeToMap, false);
    ParentScene::onExit();
}

void Home::onKeyReleasedCallBack(Key key) {
    if (key == Key::Back)
        DialogLayer::askToQuit(*this);
}

// Queues the entrance once and the standby loop behind it, so the loop begins when the entrance
// ends. Returns null when the skeleton can't be created, which is why play tests house_.
SkeletonNode* Home::addScenery(std::string_view skeleton, int z) {
    SkeletonNode* scenery = SkeletonNode::create(skeleton);
    if (scenery) {
        scenery->setPosition(centre_);
        scenery->addAnimation(0, "in", false);
        scenery->addAnimation(0, "stand by", true);
        addChild(scenery, z);
    }
    return scenery;
}

void Home::addPets() {
    for (const Pet& pet : kPets) {
        SkeletonNode* figure = SkeletonNode::create(pet.name);
        // A pet that can't be created is left out, and the others keep their places.
        if (!figure)
            continue;
        figure->setPosition(centre_ + pet.fromCentre);
        figure->setAnimation(0, "aniLoop", true);
        figure->setSkin(kNaturalSkin);
        figure->setScale(kPetScale);
        addChild(figure, pet.z);
    }
}

void Home::initMoreGame() {
    ZintMoreGameButton* button = ZintMoreGameButton::create(false);
    button->showButton(this, false);
    button->setClickCall([this](auto&&) { clickedMoreGameButton(); });
}

void Home::addPrivacyButton() {
    Button* button = Button::create("sd/btn_PrivacyPolicy.png");
    button->setClickHandler([this](Widget&) { onButtonClick(); });
    button->setPosition(realDesignSize_.pointAt({1, 1}) + kPrivacyOffset);
    addChild(button, kPrivacyZ);
}

void Home::clickedMoreGameButton() {
    ZintMoreGameManager::getInstance()->show();
}

void Home::onButtonClick() {
    PrivacyPolicy::open();
}

// The touch animation replaces the house's standby loop and isn't followed by another, as the
// scene is left 1.1 s later. Without a house, the sound, the particles and the way to the map
// still work.
void Home::play(Vec2 touched) {
    sound::play("button_play.mp3");
    playPSQ("play.plist", touched, tag::kParticles);
    if (house_)
        house_->setAnimation(0, "touch", false);
    runAfter(kLeaveSeconds, [] {
        Settings::get().setBool(key::kIsHomeToMap, true);
        ControlManager::getInstance()->goMap();
    });
}

} // namespace velmira
