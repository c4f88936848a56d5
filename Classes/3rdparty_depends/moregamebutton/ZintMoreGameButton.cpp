/*
 * Builds a button from picture paths that the manager supplies, and reveals it once they exist.
 * init hides the button and calls updateButtonInfo, which registers it as delegate and defers
 * initButton; downloadImagesFinished defers it again when pictures arrive. initButton may thus run
 * several times, while revealed_ lets the reveal happen only once. The large kind must also be
 * placed by showButton(parent, raised) before it can appear, and later swaps its icon on a timer.
 */
#include "3rdparty_depends/moregamebutton/ZintMoreGameButton.h"

#include "3rdparty_depends/ZintInternalLibManager.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "core/Log.h"
#include "core/Screen.h"
#include "scene/Actions.h"
#include "scene/ClippingNode.h"
#include "scene/Listener.h"

namespace velmira {
namespace {

constexpr Size kDefaultButtonSize{103, 142};
constexpr Size kDefaultSmallButtonSize{90, 96};
constexpr Size kDefaultIconSize{160, 160};
constexpr const char* kIconMask = "moregames/moregame_mask.png";
constexpr float kIconY = 176;
constexpr int kButtonZ = 9999;
constexpr Color kPressedTint{166, 166, 166};

constexpr float kRightMargin = 18;
// In density-independent pixels.
constexpr float kBottomMargin = 10;
constexpr float kRaisedOnTablet = 100;
constexpr float kRaisedInLandscape = 92;
constexpr float kRaisedInPortrait = 60;

constexpr float kIconChangeSeconds = 7;
constexpr float kIconGrowSeconds = 0.2f;
constexpr float kSmallRevealSeconds = 0.3f;

/// Shared by all buttons, so that a new one goes on where the last one stopped.
std::size_t nextIcon = 1;

ZintMoreGameManager& manager() {
    return *ZintMoreGameManager::getInstance();
}

// Only a size with both sides zero gives way to the default; {0, 50} is kept.
Size orDefault(Size size, Size fallback) {
    return size == Size{} ? fallback : size;
}

} // namespace

ZintMoreGameButton* ZintMoreGameButton::create(bool small) {
    auto* button = makeForFrame<ZintMoreGameButton>(small);
    return button->init() ? button : nullptr;
}

ZintMoreGameButton::ZintMoreGameButton(bool small)
    : small_(small),
      smallButtonSize_(kDefaultSmallButtonSize),
      buttonSize_(kDefaultButtonSize),
      iconSize_(kDefaultIconSize) {}

ZintMoreGameButton::~ZintMoreGameButton() {
    // Keeps the manager from notifying a button that is gone.
    manager().delegate = nullptr;
}

bool ZintMoreGameButton::init() {
    setVisible(false);
    updateButtonInfo();
    if (!small_)
        schedule("changeIcon", kIconChangeSeconds, [this] { changeIcon(); });
    return Sprite::init();
}

void ZintMoreGameButton::showButton(Node* parent, bool raised) {
    if (!parent)
        return;
    const Size margin = getMarginSize(raised);
    // Worked out for the button's centre: in a parent 640 wide, the default size gives x = 640 -
    // 18 - 51.5 = 570.5.
    setPosition({parent->contentSize().width - margin.width - buttonSize_.width / 2,
                 margin.height + buttonSize_.height / 2});
    // A button that already has a parent is only moved.
    if (!this->parent())
        parent->addChild(this, kButtonZ);
}

void ZintMoreGameButton::setButtonSize(Size size) {
    buttonSize_ = orDefault(size, kDefaultButtonSize);
}

void ZintMoreGameButton::setSmallButtonSize(Size size) {
    smallButtonSize_ = orDefault(size, kDefaultSmallButtonSize);
}

void ZintMoreGameButton::setIconSize(Size size) {
    iconSize_ = orDefault(size, kDefaultIconSize);
}

bool ZintMoreGameButton::isLandscape() {
    const Size frame = Screen::get().frameSize();
    return frame.width > frame.height;
}

Size ZintMoreGameButton::getMarginSize(bool raised) {
    auto* host = ZintInternalLibManager::getInstance();
    float below = kBottomMargin;
    // The tablet test comes first, so orientation matters only on other devices.
    if (raised)
        below = host->isTablet() ? kRaisedOnTablet : isLandscape() ? kRaisedInLandscape : kRaisedInPortrait;
    // Raised on a landscape phone, the gap is 92; at density 3 that is 276 pixels, and with 540
    // visible points on 1080 pixels it becomes 138 points. The right margin is in points already.
    const float pointsPerPixel = Screen::get().visibleSize().height / Screen::get().frameSize().height;
    return {kRightMargin, below * host->densityScale() * pointsPerPixel};
}

void ZintMoreGameButton::updateButtonInfo() {
    // Registered before refresh, so that a notice sent during refresh finds its receiver.
    manager().delegate = this;
    manager().refresh();

    auto* listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](Touch&) { tint(kWhite); };
    addListener(listener);

    runAfter(0, [this] { initButton(); });
}

void ZintMoreGameButton::initButton() {
    if (!hostHasPictures())
        return;
    if (small_) {
        showFace(manager().getSmallButtonImagePath(), smallButtonSize_);
    } else {
        // The face goes first, since makeIcon centres the icon on the face's width.
        showFace(manager().getButtonImagePath(), buttonSize_);
        showIcon(manager().getFirstAppIconPath());
    }
    showButton();
}

void ZintMoreGameButton::showButton() {
    savedPosition_ = position();
    // A zero position means that the large button has not been placed yet; the small one needs
    // only its picture.
    const bool ready = small_ ? !isEmpty() : savedPosition_ != Vec2{};
    if (revealed_ || !ready)
        return;
    revealed_ = true;
    setVisible(true);
    small_ ? revealSmall() : revealLarge();
}

void ZintMoreGameButton::changeIcon() {
    if (!icon_)
        return;
    const auto icons = manager().getIconsPath();
    // The list is fetched anew each time and may have shrunk, so the index is checked before use.
    // With three icons the order is 1, 2, 0, 1. An empty list leads to the first app's icon.
    if (nextIcon >= icons.size())
        nextIcon = 0;
    const std::string picture =
        icons.empty() || icons[nextIcon].empty() ? manager().getFirstAppIconPath() : icons[nextIcon];
    // Moves on even when no picture is found, so one empty path does not hold up the rest.
    ++nextIcon;
    if (picture.empty())
        return;
    showIcon(picture);
    icon_->setVisible(true);
    icon_->setOpacity(255);
}

bool ZintMoreGameButton::onTouchBegan(const Touch& touch) {
    const bool claimed = isUnder(touch);
    if (claimed)
        tint(kPressedTint);
    return claimed;
}

void ZintMoreGameButton::onTouchEnded(const Touch& touch) {
    // A release outside the button only restores the colour. The button must outlive the callback,
    // since tint follows.
    if (hostHasPictures() && isUnder(touch) && clickCall_)
        clickCall_(this);
    tint(kWhite);
}

void ZintMoreGameButton::downloadImagesFinished() {
    fmt::print("downloadImagesFinished\n");
    runAfter(0, [this] { initButton(); });
}

bool ZintMoreGameButton::hostHasPictures() const {
    if (small_)
        return !manager().getSmallButtonImagePath().empty();
    return !manager().getFirstAppIconPath().empty() && !manager().getButtonImagePath().empty();
}

bool ZintMoreGameButton::isUnder(const Touch& touch) const {
    return parent() && boundingBox().contains(parent()->toLocal(touch.location()));
}

void ZintMoreGameButton::showFace(const std::string& picture, Size size) {
    // A picture 206 wide on a button 103 wide gets 0.5; each axis scales by itself, so the picture
    // fills the size exactly.
    if (setPicture(picture))
        setScale(size.width / contentSize().width, size.height / contentSize().height);
}

void ZintMoreGameButton::showIcon(const std::string& picture) {
    if (icon_)
        icon_->setPicture(picture);
    else
        makeIcon(picture);
    if (icon_)
        icon_->setScale(iconScale());
}

void ZintMoreGameButton::makeIcon(const std::string& picture) {
    Sprite* icon = Sprite::create(picture);
    // icon_ stays null, so the next showIcon tries again.
    if (icon->isEmpty())
        return;
    icon_ = icon;

    Sprite* mask = Sprite::create(kIconMask);
    log::check(!mask->isEmpty(), fmt::format("Can not find {}", kIconMask));
    iconWindow_ = ClippingNode::create(mask);
    iconWindow_->addChild(icon_);
    iconWindow_->setPosition({contentSize().width / 2, kIconY});
    addChild(iconWindow_);
}

float ZintMoreGameButton::iconScale() const {
    // Width alone sets the scale, which keeps the picture's proportions. icon_ must not be null.
    return iconSize_.width / icon_->contentSize().width;
}

void ZintMoreGameButton::tint(Color color) {
    setColor(color);
    if (icon_)
        icon_->setColor(color);
}

void ZintMoreGameButton::revealLarge() {
    if (!icon_)
        return;
    icon_->setScale(0);
    runAction(sequence(moveTo(0, savedPosition_), call([this] {
                           // iconScale is worked out when the growth starts, so a picture changed
                           // meanwhile still gets its right size.
                           icon_->runAction(ease(easing::backInOut, scaleTo(kIconGrowSeconds, iconScale())));
                       })));
}

void ZintMoreGameButton::revealSmall() {
    setScale(0);
    setRotation(-180);
    runAction(sequence(rotateTo(kSmallRevealSeconds, 0),
                       scaleTo(kSmallRevealSeconds, smallButtonSize_.width / contentSize().width,
                               smallButtonSize_.height / contentSize().height)));
}

} // namespace velmira
