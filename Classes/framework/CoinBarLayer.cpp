/*
 * Shows the stored coin count on a plate that springs down from above the screen, and celebrates
 * with a sound, a bounce of the plate and particles. The plate, number and coin button hang under
 * content_, which init parks out of view and the first onEnter fills. A refresh notification runs
 * through refreshBar to refreshUI, which reads the count from the store again, so the layer keeps
 * no copy that could go stale.
 */
#include "framework/CoinBarLayer.h"

#include "animation/SkeletonNode.h"
#include "framework/Coins.h"
#include "framework/Effects.h"
#include "framework/Fonts.h"
#include "framework/Notifications.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "scene/Actions.h"
#include "scene/Label.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Vec2 kInPoint{0, 0};
// An offset for content_, not a place on the screen: the plate at y 590 waits at 890.
constexpr Vec2 kOutPoint{0, 300};
constexpr float kSlideSeconds = 0.5f;

constexpr Vec2 kPlatePoint{481, 590};
constexpr Vec2 kCountPoint{502, 590};
constexpr Vec2 kCoinPoint{430, 594};
constexpr Vec2 kParticlePoint{502, 594};
constexpr int kCountZ = 22;
constexpr int kCoinZ = 23;
constexpr float kCountFontSize = 36;
constexpr Size kCountBox{200, 100};
constexpr Color kCountColor{120, 40, 15};

constexpr std::string_view kBounce = "animation";

ActionPtr springTo(Vec2 point) {
    return ease(easing::elasticOut, moveTo(kSlideSeconds, point));
}

} // namespace

bool CoinBarLayer::init() {
    content_ = Layer::create();
    content_->setPosition(kOutPoint);
    addChild(content_);
    observe(notification::kRefreshCoinBar, [this] { refreshBar(); });
    return true;
}

void CoinBarLayer::onEnter() {
    Layer::onEnter();
    // A layer can enter the stage more than once, and building again would stack a second plate,
    // number and button on the first.
    if (!label_)
        buildContent();
    showCount();
}

void CoinBarLayer::viewEnter() {
    // A second call starts the move again from wherever the first has brought it.
    content_->stopAllActions();
    content_->runAction(springTo(kInPoint));
}

void CoinBarLayer::viewOut() {
    // This moves the layer itself, so the particles, which are its children and not content_'s,
    // leave too.
    runAction(springTo(kOutPoint));
}

void CoinBarLayer::refreshUI() {
    showCount();
    celebrate("coin4.plist");
}

void CoinBarLayer::onGold() {
    celebrate("coin1.plist");
}

void CoinBarLayer::playPSQ(std::string_view file, Vec2 position, int tag) {
    replaceParticles(*this, file, position, tag);
}

void CoinBarLayer::soundAction() {
    sound::play("coin_in_bag.mp3");
}

void CoinBarLayer::buildContent() {
    skeleton_ = SkeletonNode::create("coinbar");
    // The skeleton may be missing; the number and the button are then still built, and celebrate
    // skips the bounce.
    if (skeleton_) {
        skeleton_->setAnimation(0, kBounce, false);
        skeleton_->setPosition(kPlatePoint);
        content_->addChild(skeleton_);
    }

    label_ = Label::create("", font::kNumbers, kCountFontSize);
    label_->centreIn(kCountBox);
    label_->setColor(kCountColor);
    label_->setPosition(kCountPoint);
    content_->addChild(label_, kCountZ);

    Button* coin = Button::create("common/gold_click.png");
    coin->setTouchHandler([this](Widget&, TouchPhase) { onGold(); });
    coin->setPosition(kCoinPoint);
    content_->addChild(coin, kCoinZ);
}

void CoinBarLayer::showCount() {
    // init already listens for refreshes, so one can arrive before the first onEnter has made the
    // label. Nothing is lost, as onEnter calls this again.
    if (label_)
        label_->setText(std::to_string(coins::count()));
}

void CoinBarLayer::celebrate(std::string_view particles) {
    soundAction();
    if (skeleton_)
        skeleton_->setAnimation(0, kBounce, false);
    // With one tag for both effects, a new burst replaces the last one even if it is still
    // running.
    playPSQ(particles, kParticlePoint, tag::kParticles);
}

} // namespace velmira
