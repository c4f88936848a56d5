/*
 * Runs a show of twelve numbered rounds whose rockets come from the database. A round starts in
 * fireworkPlay, which also books the next one on a timer, except in round 1, which waits for a tap
 * and an interlude, and round 12, which leads to the reward. Taps go to onFirework, which counts
 * the bursts that later decide the hearts. The state lies in currentRound_, nextRound_ and
 * isInterlude_; the background and foreground handlers use it to choose between pausing, replaying
 * and doing nothing. Timers and lead-in actions have fixed names or tags, so that clearRound can
 * stop them.
 */
#include "scenes/Firework.h"

#include "3rdparty_depends/Analytics.h"
#include "animation/SkeletonNode.h"
#include "controls/ButtonSprite.h"
#include "core/Random.h"
#include "framework/DataManager.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "graphics/SpriteFrameCache.h"
#include "popups/OkRewardLayer.h"
#include "scene/Actions.h"
#include "scene/ParticleSystem.h"
#include "scenes/FireworkPauseMenu.h"
#include "scenes/Props.h"
#include "ui/Slider.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace velmira {
namespace {

struct Spectator {
    const char* pet;
    Vec2 point;
    int z;
    bool dances;
};
constexpr std::array<Spectator, 4> kSpectators{{
    {"petC", {180, 10}, 22, false},
    {"petA", {380, 10}, 21, true},
    {"petD", {620, 15}, 21, true},
    {"petB", {860, 10}, 21, true},
}};
constexpr float kPetScale = 0.65f;

constexpr int kLastRound = 12;
constexpr int kGrandRound = 11;
constexpr int kGrandBurst = 15;
constexpr std::array kPraise{"Wow.mp3", "Nice.mp3", "Bravo.mp3", "Amazing.mp3"};
// Each threshold reached is worth one heart: 2 bursts give none, 20 give two and 35 give three.
constexpr std::array kBurstsForHearts{3, 19, 35};

constexpr float kRoundSeconds = 8;
constexpr float kDisplayWaitSeconds = 3;
constexpr float kDisplaySeconds = 6;
constexpr float kFinaleWaitSeconds = 3.5f;
constexpr float kFinaleSeconds = 2;
constexpr float kReturnWaitSeconds = 1;
constexpr float kReturnDisplaySeconds = 4;
constexpr Vec2 kDisplayOffset{0, 100};

struct Flight {
    float toY;
    float seconds;
    float shrinkSeconds;
    float drift; ///< Towards the middle of the screen.
};
constexpr Flight kHover{380, 3, 1, 0};
constexpr Flight kFlyPast{840, 5, 2, 20};
constexpr float kLaunchY = 100;
constexpr float kFlyingScale = 0.4f;
constexpr int kMostRockets = 49;
constexpr int kMostPausedRockets = 9;

constexpr Vec2 kBarPoint{72.45f, 367.97f};
constexpr Vec2 kBarFootPoint{72.88f, 167.21f};
constexpr Size kBarSize{322, 78};
constexpr float kProgressTickSeconds = 0.75f;
// The bar stops short of full, however long the rounds take.
constexpr int kMostPercent = 97;

constexpr int kRocketZ = 1;
constexpr int kBurstZ = 2;
constexpr int kGroundZ = 9;
constexpr int kBarFootZ = 198;
constexpr int kBarZ = 200;
constexpr int kMenuZ = 300;

constexpr int kTrailTag = 100;
constexpr int kInterludeDisplayTag = 10000;
constexpr int kReturnDisplayTag = 5000;
/// The action that leads up to a round: the interlude, or the return from the background.
constexpr int kLeadInTag = 999;
constexpr std::string_view kLaunchTimer = "launch";
constexpr std::string_view kProgressTimer = "progress";
constexpr std::string_view kFinaleTimer = "finale";

} // namespace

int Firework::heartsFor(int bursts) {
    return static_cast<int>(
        std::ranges::count_if(kBurstsForHearts, [bursts](int needed) { return bursts >= needed; }));
}

// ---- The stage

bool Firework::init() {
    if (!ParentScene::init())
        return false;
    initLoadBg("firework/bg_1.jpg");
    observe(notification::kDidEnterForeground, [this] { resumeFire(); });
    observe(notification::kDidEnterBackground, [this] { enterBackFire(); });
    addForeground(*this, "firework/bg_2.png", kGroundZ);
    addPets();
    addProgressBar();
    pauseMenu_ = FireworkPauseMenu::create();
    pauseMenu_->onPauseChanged = [this](bool paused) { setShowPaused(paused); };
    addChild(pauseMenu_, kMenuZ);
    return true;
}

void Firework::onEnter() {
    Analytics::getInstance()->sendScreenEvent("petvelmira1.0_noncore_firework");
    ParentScene::onEnter();
    playMusic();
}

void Firework::onEnterTransitionDidFinish() {
    ParentScene::onEnterTransitionDidFinish();
    purgeUnusedPictures();
    fireworkPlay();
}

void Firework::onExit() {
    ParentScene::onExit();
    stopObserving();
}

void Firework::addPets() {
    for (int tag = kPetTags; const Spectator& spectator : kSpectators)
        addDressedPet(*this, spectator.pet, spectator.point, kPetScale, spectator.z, tag++);
}

void Firework::addProgressBar() {
    slider_ = Slider::create("firework/bar_bg.png", "firework/bar_main.png", "firework/bar_bowknot.png");
    slider_->setContentSize(kBarSize);
    // Turned upright, so the width of 322 becomes the height of the bar.
    slider_->setRotation(-90);
    slider_->setTouchEnabled(false);
    KxVisibleRect::setPosition(slider_, kBarPoint, Edge::Left);
    addChild(slider_, kBarZ);

    Sprite* foot = Sprite::create("firework/bar_bg2.png");
    KxVisibleRect::setPosition(foot, kBarFootPoint, Edge::Left);
    addChild(foot, kBarFootZ);
}

// ---- The rounds

void Firework::fireworkPlay() {
    currentRound_ = nextRound_++;
    const auto rockets = DataManager::getInstance()->queryFirework(
        fmt::format("select * from firework where no = {} ", currentRound_));
    for (int number = 1; const FireworkVo* rocket : rockets)
        launchRocket(number++, static_cast<int>(rockets.size()), rocket->getSec());

    if (currentRound_ == 2)
        startProgress();
    // Rounds 2 to 11 each book the next after 8 seconds. Round 1 books nothing and waits for
    // endInterlude, and round 12 books the finale instead.
    if (currentRound_ == kLastRound)
        scheduleOnce(kFinaleTimer, kFinaleWaitSeconds, [this] { showHappy(); });
    else if (currentRound_ > 1)
        scheduleOnce(kLaunchTimer, kRoundSeconds, [this] { fireworkPlay(); });
}

void Firework::launchRocket(int number, int count, float wait) {
    // The rockets stand in equal slots across the screen, with an empty one at either side.
    const int slot = static_cast<int>(realDesignSize_.width) / (count + 2);
    // In a width of 960 with 4 rockets a slot is 160 wide, so rocket 1 stands at 240 and rocket 4
    // at 720; whole-number division drops any fraction.
    const int x = number * slot + slot / 2;

    ButtonSprite* rocket = ButtonSprite::create("firework/click_circle.png");
    rocket->setOnClickListener([this](Node& sender) { onFirework(sender); });
    KxVisibleRect::setPosition(rocket, {static_cast<float>(x), kLaunchY}, Edge::Left);
    // A rocket that nobody tapped in an earlier round may still hold this tag; it goes now so that
    // a lookup finds the new one.
    removeChildByTag(kRocketTags + number);
    addChild(rocket, kRocketZ, kRocketTags + number);

    ParticleSystem* trail = ParticleSystem::create("particle/fw_fire.plist");
    trail->setPosition(rocket->contentSize().centre());
    rocket->addChild(trail, 1, kTrailTag);

    const Flight& flight = currentRound_ == 1 || currentRound_ == kLastRound ? kHover : kFlyPast;
    // Halves round down: of 5 rockets in a fly-past, 1 and 2 drift 20 to the right and 3 to 5
    // drift 20 to the left.
    const float drift = number <= count / 2 ? flight.drift : -flight.drift;
    const Vec2 goal = KxVisibleRect::getPosition({x + drift, flight.toY}, Edge::Left);
    // The round is captured at launch, because currentRound_ may have moved on by the time a long
    // wait and flight are over.
    rocket->runAction(sequence(
        delay(wait), together(moveTo(flight.seconds, goal), scaleTo(flight.shrinkSeconds, kFlyingScale)),
        call([this, round = currentRound_] { onRocketArrived(round); })));
}

void Firework::onRocketArrived(int round) {
    // Rocket 1 may be gone already, tapped on its way up. If it is still there, round 1 stills its
    // trail while it waits for a tap, and the last round sets it off by itself.
    Node* first = childByTag(kRocketTags + 1);
    if (first && round == 1)
        first->childByTag(kTrailTag)->setPaused(true);
    else if (first && round == kLastRound)
        onFirework(*first);
}

void Firework::onFirework(Node& rocket) {
    ++fireNum_;
    sound::play(randomElement(kPraise));
    // The position is read before the rocket is removed and may be destroyed. Burst 15 is kept for
    // round 11; elsewhere the range goes no higher than 14.
    addBurst(currentRound_ == kGrandRound ? kGrandBurst : randomInt(1, kGrandBurst - 1), rocket.position());
    rocket.removeFromParent();

    // startInterlude sets isInterlude_, so further taps in round 1 make bursts without starting a
    // second interlude.
    if (isWaitingForFirstTap())
        startInterlude();
    else if (currentRound_ == kGrandRound)
        unschedule(kProgressTimer);
}

void Firework::addBurst(int id, Vec2 position) {
    const auto rows = DataManager::getInstance()->queryFireworkPSQ(
        fmt::format("select * from fireworkpsq where id = {} ", id));
    // An id with no row gives no sparks, but the tap has been counted by then.
    if (rows.empty())
        return;
    for (const std::string& file : {rows[0]->getPsq1(), rows[0]->getPsq2(), rows[0]->getPsq3()}) {
        ParticleSystem* sparks = ParticleSystem::create("particle/" + file);
        sparks->setPosition(position);
        sparks->setRemovesWhenDone(true);
        addChild(sparks, kBurstZ);
    }
}

void Firework::startProgress() {
    // One point each 0.75 seconds makes 10 to 11 points in a round of 8 seconds.
    schedule(kProgressTimer, kProgressTickSeconds, [this] { updateSlider(); });
}

void Firework::updateSlider() {
    slider_->setPercent(std::min(slider_->percent() + 1, kMostPercent));
}

// ---- The interlude and the finale

void Firework::startInterlude() {
    addBankLayer(0);
    isInterlude_ = true;
    // The display starts after 3 seconds and round 2 after 9. The tag lets clearRound stop the
    // whole chain.
    runAction(sequence(delay(kDisplayWaitSeconds), call([this] { playDisplay(kInterludeDisplayTag); }),
                       delay(kDisplaySeconds), call([this] { endInterlude(); })),
              kLeadInTag);

    // The tag advances for petC too, though it does not dance, so the others keep matching theirs.
    for (int tag = kPetTags; const Spectator& spectator : kSpectators)
        if (auto* pet = childByTag<SkeletonNode>(tag++); pet && spectator.dances)
            pet->setAnimation(0, "aniDanceloop", true);
}

void Firework::endInterlude() {
    rmBankLayer();
    isInterlude_ = false;
    fireworkPlay();
}

void Firework::playDisplay(int tag) {
    removeChildByTag(tag);
    if (SkeletonNode* display = SkeletonNode::create("firework")) {
        display->setAnimation(0, "animation", false);
        display->setPosition(centre_ + kDisplayOffset);
        addChild(display, 0, tag);
    }
}

void Firework::showHappy() {
    if (SkeletonNode* greeting = SkeletonNode::create("Happy_Birthday")) {
        greeting->setAnimation(0, "Happy Birthday", false);
        greeting->setPosition(centre_);
        addChild(greeting, zorder::kTopmost);
    }
    // Outside the check, so the reward comes even when the greeting cannot be created.
    runAfter(kFinaleSeconds, [this] { confirmAction(); });
}

void Firework::confirmAction() {
    OkRewardLayer::award(*this, heartsFor(fireNum_), zorder::kPopup);
}

// ---- Pausing

void Firework::setShowPaused(bool paused) {
    setTimersPaused(paused);
    for (int number = 1; number <= kMostPausedRockets; ++number) {
        if (Node* rocket = childByTag(kRocketTags + number)) {
            rocket->setPaused(paused);
            // The trail has a pause state of its own, which onRocketArrived also uses, so it is
            // set along with its rocket.
            rocket->childByTag(kTrailTag)->setPaused(paused);
        }
    }
}

bool Firework::isWaitingForFirstTap() const {
    return currentRound_ == 1 && !isInterlude_;
}

/// Before the first launch there is nothing to play again, and the finale, which pays, must come only once.
bool Firework::canReplayRound() const {
    return currentRound_ > 0 && currentRound_ < kLastRound;
}

// The interlude counts as a round to clear: currentRound_ is still 1 then, but isInterlude_ is
// true. Before the first launch and in round 12 nothing happens here.
void Firework::enterBackFire() {
    if (isWaitingForFirstTap())
        setShowPaused(true);
    else if (canReplayRound())
        clearRound();
}

void Firework::resumeFire() {
    if (isWaitingForFirstTap())
        pauseMenu_->setOpen(false);
    else if (canReplayRound())
        replayRound();
}

void Firework::clearRound() {
    stopActionsByTag(kLeadInTag);
    removeChildByTag(kInterludeDisplayTag);
    unschedule(kLaunchTimer);
    unschedule(kProgressTimer);
    for (int number = 1; number <= kMostRockets; ++number)
        removeChildByTag(kRocketTags + number);
}

void Firework::replayRound() {
    clearRound();
    runAction(sequence(delay(kReturnWaitSeconds), call([this] { playDisplay(kReturnDisplayTag); }),
                       delay(kReturnDisplaySeconds), call([this] { relaunch(); })),
              kLeadInTag);
}

void Firework::relaunch() {
    // clearRound stopped the bar, so it is set going again before the round.
    startProgress();
    // An interlude is not repeated: the show goes straight on to round 2.
    if (isInterlude_)
        return endInterlude();
    // fireworkPlay takes its round from nextRound_: leaving in round 5 has it at 6, and this
    // brings it back to 5 for the replay.
    nextRound_ = currentRound_;
    // Through the timer, which waits while the pause menu is open.
    scheduleOnce(kLaunchTimer, 0, [this] { fireworkPlay(); });
}

} // namespace velmira
