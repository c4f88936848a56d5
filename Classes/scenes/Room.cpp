/*
 * Sets up a pet's room from the selected pet's name: the name picks the picture folder, the
 * skeleton and the row of voices, analytics name and hint key. Both buttons report to one handler
 * by tag, which stores the choice in the settings and then asks the ControlManager for the next
 * scene. Timers speak the greeting and the bath line three seconds after their cause.
 */
#include "scenes/Room.h"

#include "3rdparty_depends/Analytics.h"
#include "Layer/DressedPet.h"
#include "animation/SkeletonNode.h"
#include "core/Settings.h"
#include "framework/ButtonLayer2.h"
#include "framework/ControlManager.h"
#include "framework/Keys.h"
#include "framework/UserManager.h"
#include "scene/Sprite.h"
#include "scenes/Props.h"
#include "ui/Button.h"

#include <fmt/core.h>

namespace velmira {
namespace {

struct Resident {
    std::string_view pet;
    std::string_view greeting;
    std::string_view bathLine;
    std::string_view screenName;
    std::string_view hintKey;
};
// The analytics service knows the dog's screen by the name without the "p".
constexpr Resident kResidents[] = {
    {"petA", "HiIamZorura.mp3", "Yes, royal kitty.mp3", "petvelmira1.0_core_cathairvelmira", key::kShowHandA},
    {"petB", "HiIamZevar.mp3", "Oh, I am so dirty.mp3", "etvelmira1.0_core_doghairvelmira", key::kShowHandB},
    {"petC", "HiIamVedozo.mp3", "Bubble bath makes.mp3", "petvelmira1.0_core_squirrelhairvelmira",
     key::kShowHandC},
    {"petD", "HiIamReri.mp3", "Is it time for my glooming.mp3", "petvelmira1.0_core_leopardhairvelmira",
     key::kShowHandD},
};

constexpr Vec2 kPetOnBackground{588, 180};
constexpr Vec2 kSpaPoint{40, 165};
constexpr Vec2 kDressPoint{888, 275};
constexpr int kButtonZ = 20;
constexpr int kSpaTag = 50;
constexpr int kDressTag = 51;

// In the buttons' own space, since each hand becomes a child of its button.
constexpr Vec2 kHandOnSpa{250, 250};
constexpr Vec2 kHandOnDress{80, 450};

constexpr float kVoiceDelaySeconds = 3;

/// A stranger gets the last row, but only its voices.
const Resident& residentNamed(std::string_view pet) {
    // Compares the name with each row: "petB" finds the second one, while an unknown "petX" falls
    // through to petD's. Callers that need more than a voice must therefore compare the row's pet
    // with the name they asked for.
    for (const Resident& resident : kResidents)
        if (resident.pet == pet)
            return resident;
    return *std::rbegin(kResidents);
}

} // namespace

bool Room::init() {
    if (!ParentScene::init())
        return false;
    // Has to come first: the background, the button pictures and the pet are all loaded by this
    // name.
    pet_ = UserManager::getInstance()->getSelPetName();
    initLoadBg(fmt::format("room/{}/bg_1.jpg", pet_));
    buttonBar_->showLeftMapBtn(true);

    Button* spa = addButton("btn_spa_s", "btn_spa_s", kSpaTag);
    KxVisibleRect::setPosition(spa, kSpaPoint, Edge::Left);
    Button* dress = addButton("btn_dress_d", "btn_dress_s", kDressTag);
    KxVisibleRect::setPosition(dress, kDressPoint, Edge::Right);

    addPet();
    addHints(*spa, *dress);
    scheduleOnce("tipSoundsTime", kVoiceDelaySeconds, [this] { tipSoundsTime(); });
    return true;
}

void Room::onEnter() {
    // A stranger's row has another pet's name in it, so nothing is sent instead of petD's screen.
    if (const Resident& resident = residentNamed(pet_); resident.pet == pet_)
        Analytics::getInstance()->sendScreenEvent(std::string(resident.screenName));
    ParentScene::onEnter();
    playMusic();
}

void Room::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    settleIn();
}

void Room::onExit() {
    ParentScene::onExit();
    stopObserving();
}

Button* Room::addButton(std::string_view normal, std::string_view pressed, int tag) {
    const auto picture = [this](std::string_view name) { return fmt::format("room/{}/{}.png", pet_, name); };
    Button* button = Button::create(picture(normal), picture(pressed));
    button->setClickHandler([this](Widget& sender) { onBtn(sender.tag()); });
    addChild(button, kButtonZ, tag);
    return button;
}

void Room::addPet() {
    if (SkeletonNode* pet = SkeletonNode::create(pet_)) {
        // A point of the background picture, whose child the pet is, so the pet keeps its place on
        // it wherever the background lies.
        pet->setPosition(kPetOnBackground);
        pet->addAnimation(0, "aniLoop", true);
        pet->setSkin(kNaturalSkin);
        background_->addChild(pet);
    }
}

void Room::addHints(Button& spa, Button& dress) {
    const Resident& resident = residentNamed(pet_);
    if (resident.pet != pet_ || Settings::get().getBool(resident.hintKey))
        return;
    addHintHand(spa, kHandOnSpa);
    addHintHand(dress, kHandOnDress);
    Settings::get().setBool(resident.hintKey, true);
}

void Room::onBtn(int tag) {
    Settings& settings = Settings::get();
    if (settings.getBool(key::kTipEnterNext))
        return;
    // Set before the scene change is asked for: until this is cleared, further taps on either
    // button end at the check above, so a quick double tap asks for one scene only.
    settings.setBool(key::kTipEnterNext, true);
    settings.setBool(key::kDressEnter, tag == kDressTag);
    if (tag == kDressTag) {
        ControlManager::getInstance()->goPetDress();
    } else {
        ControlManager::getInstance()->goPetvelmira();
        scheduleOnce("tipBathSoundsTime", kVoiceDelaySeconds, [this] { tipBathSoundsTime(); });
    }
}

void Room::tipSoundsTime() {
    sound::play(residentNamed(pet_).greeting);
}

void Room::tipBathSoundsTime() {
    sound::play(residentNamed(pet_).bathLine);
}

} // namespace velmira
