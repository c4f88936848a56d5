/*
 * Builds the parts that scenes have in common and turns outside events into calls on itself: bar
 * buttons arrive as tags and become virtual actions, notifications open the coin dialogs, and keys
 * go to a virtual handler. Timed steps such as arriving, leaving and unlocking run through
 * `runAfter`. Subclasses reach the shared nodes through protected pointers, which are null until
 * `init` has run.
 */
#include "framework/ParentScene.h"

#include "3rdparty_depends/EventMotionCotrol.h"
#include "ad/MyAdManager.h"
#include "audio/Audio.h"
#include "core/Random.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/ControlManager.h"
#include "framework/Effects.h"
#include "framework/LoadingAni.h"
#include "framework/Notifications.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "graphics/SpriteFrameCache.h"
#include "popups/DialogCoinLayer.h"
#include "popups/DialogNoCoinLayer.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr Vec2 kCoinPoint{435, 576};
constexpr Vec2 kLogoPoint{660, -20};
constexpr int kLogoZ = 200;
constexpr float kSettleSeconds = 1;
// Longer than `kIrisSeconds`, so touches stay blocked for 0.5 s past the moment when the change of
// scene is requested.
constexpr float kIrisBlockSeconds = 2;
constexpr float kIrisSeconds = 1.5f;
constexpr float kVoicePauseSeconds = 5;
constexpr int kBarkCount = 5;

} // namespace

bool ParentScene::init() {
    designSize_ = KxVisibleRect::getDesignSize();
    realDesignSize_ = KxVisibleRect::getRealDesignSize();
    centre_ = KxVisibleRect::getPosition(kDesignCentre);

    coinBar_ = CoinBarLayer::create();
    addHeadsUpLayer(coinBar_, Edge::Top, zorder::kCoinBar);
    buttonBar_ = ButtonLayer2::create();
    buttonBar_->setButtonLayer2Delegate(this);
    addHeadsUpLayer(buttonBar_, Edge::Top | Edge::Left, zorder::kButtonBar);
    rubGrid_ = BlockLayer::create();
    rubGrid_->setGoldPoint(KxVisibleRect::getPosition(kCoinPoint, Edge::Top));
    addHeadsUpLayer(rubGrid_, Edge::Bottom, zorder::kRubGrid);

    logo_ = Sprite::create("common/show_logo.png");
    KxVisibleRect::setPosition(logo_, kLogoPoint);
    logo_->setVisible(false);
    addChild(logo_, kLogoZ);

    // `dialogOk` ends both observations, after which these notifications no longer open a dialog
    // in this scene.
    observe(notification::kShowBuyCoin, [this] { showBuyCoin(); });
    observe(notification::kShowNoCoin, [this] { showNoCoin(); });
    addListener(KeyListener::create([this](Key key) { onKeyReleasedCallBack(key); }));
    EventMotionCotrol::setMultTouch(false);
    return true;
}

void ParentScene::addHeadsUpLayer(Layer* layer, Edge pinned, int z) {
    layer->setContentSize(kDesignSize);
    KxVisibleRect::setPosition(layer, {0, 0}, pinned);
    addChild(layer, z);
}

void ParentScene::initLoadBg(std::string_view picture) {
    background_ = Sprite::create(picture);
    // `centre_` is worked out in `init`, so a background loaded earlier would not be centred.
    background_->setPosition(centre_);
    addChild(background_, zorder::kBackground);
}

// Maps a button's tag to the action that a subclass overrides. Tags without a case are ignored,
// and `resetAction`, `playAction`, `albumAction` and `switchBgAction` are not reached from here.
void ParentScene::onBtnRtn(int tag) {
    switch (tag) {
    case tag::kBack:
        return backAction();
    case tag::kNext:
        return nextAction();
    case tag::kMap:
        return mapAction();
    case tag::kPhoto:
        return saveAction();
    case tag::kConfirm:
        return confirmAction();
    case tag::kApplyAll:
        return applyAllAction();
    case tag::kRandom:
        return randomAction();
    }
}

void ParentScene::dialogOk(int) {
    stopObserving();
}

void ParentScene::playMusic(std::string_view file) {
    Audio::get().playMusic(file);
}

void ParentScene::settleIn() {
    settleIn([this] { buttonBar_->viewEnter(); });
}

void ParentScene::settleIn(std::function<void()> slideIn) {
    // Runs before the bars move, so the purge falls in the still second before the slide.
    purgeUnusedPictures();
    runAfter(kSettleSeconds, [this, slideIn = std::move(slideIn)] {
        coinBar_->viewEnter();
        slideIn();
    });
}

void ParentScene::leave(std::function<void()> go, float seconds) {
    // Only the button bar slides out; the coin bar stays where it is. A caller that passes less
    // than `kBarExitSeconds` cuts the slide short.
    buttonBar_->viewOut();
    runAfter(seconds, std::move(go));
}

void ParentScene::leaveForMap(float seconds) {
    leave([] { ControlManager::getInstance()->returnToMap(); }, seconds);
}

void ParentScene::backHome() {
    MyAdManager::getInstance()->backHome();
}

void ParentScene::defaultMapAction() {
    addBankLayer(kIrisBlockSeconds);
    addLoadingAni(true);
    runAfter(kIrisSeconds, [] {
        // The destination has to be stored before the loading starts, because LoadingScene reads
        // it while it is being built.
        UserManager::getInstance()->setGoScene(kGoSceneMap);
        ControlManager::getInstance()->goLoading();
    });
}

void ParentScene::addLoadingAni(bool out) {
    LoadingAni* iris = LoadingAni::create();
    iris->setIsOut(out);
    iris->displayUI();
    showPopup(iris);
}

void ParentScene::showPopup(Node* popup) {
    addChild(popup, zorder::kPopup, tag::kPopup);
}

void ParentScene::showBuyCoin() {
    showPopup(DialogCoinLayer::create());
}

void ParentScene::showNoCoin() {
    showPopup(DialogNoCoinLayer::create());
}

void ParentScene::addBankLayer(float seconds) {
    addChild(BankLayer::create(), zorder::kTouchBlocker, tag::kTouchBlocker);
    // With 0 or less no timer is started, and the blocker stays until someone calls `rmBankLayer`.
    if (seconds > 0)
        runAfter(seconds, [this] { rmBankLayer(); });
}

void ParentScene::rmBankLayer() {
    // Goes by tag, not by a particular blocker. With two blockers of 1 s and 3 s, the first timer
    // takes one away and touches stay blocked until the second.
    removeChildByTag(tag::kTouchBlocker);
}

void ParentScene::stopMenuTouch(float seconds) {
    menuLocked_ = true;
    runAfter(seconds, [this] { enableMenu(); });
}

void ParentScene::playPSQ(std::string_view file, Vec2 point, int tag) {
    replaceParticles(*this, file, point, tag);
}

void ParentScene::playModelPSQ(std::string_view file, Vec2 point, int tag) {
    if (modelNode_)
        replaceParticles(*modelNode_, file, point, tag);
}

void ParentScene::playModelFirstSound(std::string_view file) {
    if (sound::isFileName(file))
        sound::play(file);
}

void ParentScene::playModelSound(std::string_view files) {
    // The draw gives 0, 1 or 2, and 0 means silence. A silent draw returns before the pause
    // begins, so the very next call may speak.
    if (!sound::isFileName(files) || !mayTalk_ || randomInt(0, 2) == 0)
        return;
    mayTalk_ = false;
    // Opens the gate again after five seconds, whether or not the sound has ended by then.
    scheduleOnce("key_btn_schedule_after_5s", kVoicePauseSeconds, [this] { mayTalk_ = true; });

    std::vector<std::string> lines;
    split(files, "/", lines);
    if (!lines.empty())
        sound::play(randomElement(lines));
}

void ParentScene::split(std::string_view text, std::string_view delimiters,
                        std::vector<std::string>& pieces) {
    // Skips runs of delimiters, so "a//b" split at "/" gives "a" and "b". For the last piece `end`
    // is npos: `substr` then stops at the end of the text, and the next search finds nothing,
    // which ends the loop.
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

void ParentScene::playUseSound(std::string_view file) {
    // Nothing in this class sets the id back to 0, so whoever stops the loop must do it before
    // another can start.
    if (useSoundId_ == 0 && sound::isFileName(file))
        useSoundId_ = Audio::get().playEffect(file, true);
}

void ParentScene::petSound() {
    sound::play(fmt::format("animal_dog{}_zorp.mp3", randomInt(1, kBarkCount)));
}

} // namespace velmira
