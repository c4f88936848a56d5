/*
 * Builds the map from a table of places, and turns a tap on one into a scene change or, if the
 * place is locked, an offer to buy it. The number of a place, counted from 1, ties together its
 * table row, picture, button tag and target scene. Once the entry transition is over, the bars
 * slide in and the rate-us and daily popups get their chance. Progress such as the lock, the
 * reward day and the first visit lives in Settings, so it is read afresh at each check.
 */
#include "scenes/AppMap.h"

#include "3rdparty_depends/Analytics.h"
#include "animation/SkeletonNode.h"
#include "core/Settings.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/Coins.h"
#include "framework/Common.h"
#include "framework/ControlManager.h"
#include "framework/Keys.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "popups/DailyLayer.h"
#include "popups/DialogRateUsLayer.h"
#include "popups/MoreGameButton.h"
#include "scene/Sprite.h"
#include "scenes/ButtonLayer.h"
#include "scenes/Props.h"
#include "ui/Button.h"

#include <fmt/core.h>

namespace velmira {
namespace {

struct Place {
    Vec2 point;
    const char* pet;
    const char* voice;
};
// The row decides the number: the first is place 1, which uses "map/1.png". Moving a row changes
// the picture, the target scene and perhaps the lock that go with it. A null pet means that none
// is drawn there.
constexpr Place kPlaces[] = {
    {{318, 455}, "petA", "0.mp3"},
    {{642, 455}, "petC", "0.mp3"},
    {{318, 305}, "petD", "0.mp3"},
    {{642, 305}, "petB", "0.mp3"},
    {{323.5f, 163}, nullptr, "0.mp3"},
    {{641.5f, 163}, nullptr, "Letspreparea.mp3"},
    {{108, 186}, nullptr, "Do you want.mp3"},
    {{849, 90}, nullptr, "Letscreatea.mp3"},
};
constexpr int kPlaceTagBase = 200;
/// The background paints the places; their buttons lie under it and only give the touch areas.
constexpr int kPlaceZ = -10;
constexpr float kPlaceGlobalZ = -100;

constexpr Vec2 kPetOffset{0, -45};
constexpr float kPetScale = 0.2f;
constexpr int kForegroundZ = 10;

// Counted from 1, so this is the third row, the home of petD.
constexpr int kLockedPlace = 3;
constexpr int kLockedPlacePrice = 20;
constexpr Vec2 kLockOnButton{261, 19};
constexpr int kLockZ = 20;
constexpr int kLockTag = 10001;

constexpr Vec2 kMoreGamesPoint{50, 41};
constexpr float kMoreGamesScale = 1.1f;
constexpr float kMoreGamesRenewSeconds = 10;
constexpr int kMoreGamesZ = 30;

constexpr float kEntryBlockSeconds = 2;
constexpr float kSecondDailyCheckSeconds = 1.5f;
constexpr int kVisitsBeforeRateUs = 3;
constexpr float kTapLockSeconds = 2;
constexpr float kVoiceDelaySeconds = 3;

// Reads the setting at each call, so the place opens as soon as refreshMapUI has stored the
// purchase.
bool isLocked(int place) {
    return place == kLockedPlace && !Settings::get().getBool(key::kIsMapPetCoin);
}

} // namespace

bool AppMap::init() {
    if (!ParentScene::init())
        return false;
    addScenery();
    buttonBar_->showRightBtn(false);
    addSettingsBar();
    // The counter runs in step with the table, so that addModel can find the row again at place -
    // 1.
    for (int place = 1; const Place& each : kPlaces)
        addModel(each.point, place++);
    addMoreGames();

    observe(notification::kLoadingTransitionEnd, [this] { removeBanner(); });
    observe(notification::kRefreshMapUI, [this] { refreshMapUI(); });
    return true;
}

void AppMap::onEnter() {
    Analytics::getInstance()->sendScreenEvent("petvelmira1.0_characterchoosinganimal");
    ParentScene::onEnter();
    Settings::get().setBool(key::kMapScene, true);
    playMusic();
}

void AppMap::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    // Keeps touches off the map for 2 seconds while the bars come in.
    addBankLayer(kEntryBlockSeconds);
    enableMenu();
    buttonBar_->viewEnter();
    coinBar_->viewEnter();
    settleIn([this] {
        settingsBar_->viewEnter();
        showRateUs();
        checkShowDaily();
    });
    // A second try at the daily reward. Whichever check shows it first also stores the time, and a
    // later check on the same day finds 0 days and leaves.
    runAfter(kSecondDailyCheckSeconds, [this] { checkShowDaily(); });
}

void AppMap::onExit() {
    Settings::get().setBool(key::kMapScene, false);
    stopObserving();
    ParentScene::onExit();
}

void AppMap::onKeyReleasedCallBack(Key) {
    // When the map is itself the last child, the two values are equal and the key leads home. A
    // last child with a higher z lies over the map and stops it.
    if (parent()->children().back()->localZ() <= localZ())
        backHome();
}

void AppMap::backAction() {
    ControlManager::getInstance()->goHome();
}

void AppMap::addScenery() {
    initLoadBg("map/bg_1.jpg");

    if (SkeletonNode* life = SkeletonNode::create("map")) {
        life->setAnimation(0, "aniMap", true);
        life->setPosition(centre_);
        addChild(life);
    }

    addForeground(*this, "map/bg_2.png", kForegroundZ);
}

void AppMap::addSettingsBar() {
    settingsBar_ = ButtonLayer::create();
    settingsBar_->setContentSize(kDesignSize);
    KxVisibleRect::setPosition(settingsBar_, {0, 0}, Edge::Top | Edge::Left);
    addChild(settingsBar_, zorder::kButtonBar);
}

void AppMap::addModel(Vec2 designPoint, int place) {
    Button* button = Button::create(fmt::format("map/{}.png", place));
    KxVisibleRect::setPosition(button, designPoint);
    button->setClickHandler([this](Widget& sender) { onMap(sender); });
    button->setGlobalZ(kPlaceGlobalZ);
    addChild(button, kPlaceZ, kPlaceTagBase + place);

    if (isLocked(place)) {
        Sprite* lock = Sprite::create("map/herat_lock.png");
        // The lock is a child of the map, not of the button, which lies under the background and
        // would take the lock with it. Its point on the button is therefore converted to the map's
        // space.
        lock->setPosition(button->toParentTransform() * kLockOnButton);
        addChild(lock, kLockZ, kLockTag);
    }

    // Places 1 to 4 get the z values 9 to 6: all below the foreground at 10, and the lower number
    // in front where two overlap.
    if (const char* pet = kPlaces[place - 1].pet)
        addDressedPet(*this, pet, designPoint + kPetOffset, kPetScale, kForegroundZ - place);
}

void AppMap::addMoreGames() {
    Sprite* frame = Sprite::create("map/more_bg.png");
    frame->setAnchor({0, 0});
    KxVisibleRect::setPosition(frame, {0, 0}, Edge::Bottom | Edge::Left);
    addChild(frame, kMoreGamesZ);

    // If the button cannot be made, its empty frame stays on the map.
    if (MoreGameButton* button = MoreGameButton::create("map/moregame_box.png", "map/more_1.png")) {
        // The position is meant for the button's middle, so the anchor has to count.
        button->setIgnoresAnchor(false);
        button->setAnchor(kAnchorMiddle);
        button->setPosition(kMoreGamesPoint);
        button->setScale(kMoreGamesScale);
        button->startLoadIcon(kMoreGamesRenewSeconds);
        // The negative z draws the button behind the frame that holds it.
        frame->addChild(button, -1, tag::kMoreGames);
    }
}

void AppMap::removeBanner() {
    if (Settings::get().getInt(key::kFirstEnter) == 0)
        return;
    // Plays only while kFirstEnter is not 0, and the next line clears it, so coming back to the
    // map stays silent until the setting is raised again.
    playModelFirstSound("Welcome to little.mp3");
    Settings::get().setInt(key::kFirstEnter, 0);
}

void AppMap::showRateUs() {
    Settings& settings = Settings::get();
    // The count must be above 3, so 4 is the first that lets the popup through.
    if (settings.getInt(key::kDoSceneNum) <= kVisitsBeforeRateUs || !settings.getBool(key::kShowRateUs))
        return;
    // Cleared and written out before the popup shows, so that even if the game is closed at that
    // moment it does not ask again.
    settings.setBool(key::kShowRateUs, false);
    settings.flush();
    sound::play("jump.mp3");
    showPopup(DialogRateUsLayer::create());
}

void AppMap::checkShowDaily() {
    Settings& settings = Settings::get();
    // The very first reward skips the day count and leaves kCurrDay as it is.
    if (settings.getBool(key::kIsFirstShowDaily)) {
        settings.setBool(key::kIsFirstShowDaily, false);
    } else if (const auto days = Common::daysSinceDailyCheck(); days == 0) {
        return;
    } else if (days != 1) {
        // A gap of exactly 1 day keeps the current reward day. Any other, such as 3 days or a
        // negative count after the clock was set back, starts again at day 1.
        settings.setInt(key::kCurrDay, 1);
    }
    // The new starting point for the day count, stored before the reward is shown so that the next
    // check does not offer it twice.
    settings.setDouble(key::kPreTime, static_cast<double>(Common::getCurrentTime()));
    settings.flush();

    DailyLayer* reward = DailyLayer::create();
    reward->displayUI();
    showPopup(reward);
}

void AppMap::onMap(const Node& placeButton) {
    if (menuLocked_)
        return;
    stopMenuTouch(kTapLockSeconds);
    // The tag gives the number back: 203 - 200 = 3. It is kept even if the place is locked,
    // because refreshMapUI needs it to know what was being bought.
    place_ = placeButton.tag() - kPlaceTagBase;
    if (isLocked(place_)) {
        coins::offer(kLockedPlacePrice, "map/pet_d_popup.png");
        return;
    }
    // Cleared here already, ahead of onExit, since the map is about to be left.
    Settings::get().setBool(key::kMapScene, false);
    UserManager::getInstance()->setGoScene(place_);
    playPSQ("dressup_star_2.plist", placeButton.position(), tag::kParticles);
    ControlManager::getInstance()->goScene(place_);
    // The voice is chosen when the timer fires, from the value place_ has then.
    scheduleOnce("playSoundNext", kVoiceDelaySeconds, [this] { playSoundNext(); });
}

void AppMap::playSoundNext() {
    sound::play(kPlaces[place_ - 1].voice);
}

void AppMap::refreshMapUI() {
    // The notification names no place, so the last tap decides: unless it was on the locked one,
    // nothing opens.
    if (place_ != kLockedPlace)
        return;
    Settings::get().setBool(key::kIsMapPetCoin, true);
    // Written out at once, so that a purchase is not lost if the game stops soon after.
    Settings::get().flush();
    removeChildByTag(kLockTag);
}

} // namespace velmira
