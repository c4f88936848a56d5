/*
 * Shows a framed icon that a downloaded picture can replace. init places the frame, listens for
 * touches and observes the notification of a finished download. loadIcon, called once or by a
 * timer, asks MoreGameLoader for a picture, which arrives through that notification and is then
 * scaled, cut to shape and shown.
 */
#include "popups/MoreGameButton.h"

#include "3rdparty_depends/ZintMoreGameManager.h"
#include "core/Log.h"
#include "framework/Notifications.h"
#include "framework/Sounds.h"
#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "popups/MoreGameLoader.h"
#include "scene/Listener.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr int kFrameZ = 5;
constexpr int kPlaceholderZ = 3;
constexpr int kDownloadedZ = 2;
constexpr const char* kCircularMask = "circular_brush.png";
constexpr const char* kLoadTimer = "loadIcon";
constexpr Color kPressedTint{166, 166, 166};

// How far in from the left and bottom edges a touch counts.
constexpr float kPressInset = 10;
constexpr float kReleaseInset = 5;

constexpr float kScaleShortfall = 0.05f;
/// Without this floor the fixed shortfall would shrink a large picture to nothing.
constexpr float kLeastShareOfFrame = 0.85f;

float scaleToFit(float frame, float picture) {
    // A frame of 100 and a picture of 200 give 0.5 - 0.05 = 0.45, which is above the floor of
    // 0.425 and is used. With a picture of 1000, 0.1 - 0.05 = 0.05 is below the floor of 0.085, so
    // the floor is used.
    const float exact = frame / picture;
    return std::max(exact - kScaleShortfall, exact * kLeastShareOfFrame);
}

} // namespace

MoreGameButton* MoreGameButton::create(const std::string& frameFile, const std::string& iconFile) {
    return createAndInit<MoreGameButton>(frameFile, iconFile);
}

bool MoreGameButton::init(const std::string& frameFile, const std::string& iconFile) {
    Sprite* frame = Sprite::create(frameFile);
    // The frame sets the button's size, by which the icon and the touch area are placed, so there
    // is no button without it.
    if (frame->isEmpty())
        return false;
    setContentSize(frame->contentSize());
    frame->setPosition(contentSize().centre());
    addChild(frame, kFrameZ);

    if (!iconFile.empty())
        addIcon(Sprite::create(iconFile), kPlaceholderZ);
    // A button made without an icon file stays hidden until the first download arrives.
    setVisible(iconSprite_ != nullptr);

    auto* listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this](Touch& touch) { return touchBegan(touch); };
    listener->onEnded = [this](Touch& touch) { touchEnded(touch); };
    listener->onCancelled = [this](Touch&) { touchCancled(); };
    addListener(listener);

    observe(notification::kMoreGameLoadSucceed,
            [this] { onLoadmoregameIconSucceed(Notifications::get().postedObject()); });
    return true;
}

void MoreGameButton::startLoadIcon(float interval) {
    schedule(kLoadTimer, interval, [this] { loadIcon(); });
}

void MoreGameButton::startLoadIcon() {
    loadIcon();
}

void MoreGameButton::stopLoadIcon() {
    unschedule(kLoadTimer);
}

void MoreGameButton::loadIcon() {
    MoreGameLoader::getInstance()->loadIcon();
}

bool MoreGameButton::touchBegan(const Touch& touch) {
    // A hidden button claims no touch, so it does not swallow those meant for what lies below.
    const bool claimed = isVisible() && isInside(touch, kPressInset);
    if (claimed)
        tintIcon(kPressedTint);
    return claimed;
}

void MoreGameButton::touchEnded(const Touch& touch) {
    // The tint is cleared before the position is tested, so that a finger lifted outside the
    // button also restores the icon.
    tintIcon(kWhite);
    if (!isInside(touch, kReleaseInset))
        return;
    // A callback replaces the default response entirely, its sound included.
    if (clickCallBack)
        return clickCallBack(this);
    sound::play(sound::kButton);
    ZintMoreGameManager::getInstance()->show();
}

void MoreGameButton::touchCancled() {
    tintIcon(kWhite);
}

void MoreGameButton::onLoadmoregameIconSucceed(Ref* picture) {
    // A notification that carries no Image is ignored, and the present icon stays.
    const auto* image = dynamic_cast<Image*>(picture);
    if (!image)
        return;
    Sprite* downloaded = Sprite::create(Texture::create(*image).get());
    // Width and height are scaled separately, so a picture that is not square takes on the
    // proportions of the frame.
    downloaded->setScale(scaleToFit(contentSize().width, image->size().width),
                         scaleToFit(contentSize().height, image->size().height));
    Texture* round = toCircularCover(downloaded)->texture();

    log::debug("--------------------load moregame icon----------------------");
    // An icon already in place keeps its node and z-order and only changes its texture. A new one
    // goes in at 2, below the frame at 5.
    if (iconSprite_)
        iconSprite_->setTexture(round);
    else
        addIcon(Sprite::create(round), kDownloadedZ);
    setVisible(true);
}

RenderTexture* MoreGameButton::toCircularCover(Sprite* sprite) {
    Sprite* mask = Sprite::create(kCircularMask);
    // The mask is drawn after the picture, and this blend makes it cut into what is already on the
    // canvas instead of covering it.
    mask->setBlend(kBlendCutOut);
    RenderTexture* canvas = RenderTexture::create(mask->contentSize());
    canvas->setPosition(mask->contentSize().centre());

    // Drawn upside down, since the canvas holds its bottom row first and is shown as a plain picture.
    for (Sprite* layer : {sprite, mask}) {
        layer->setFlippedY(true);
        layer->setPosition(mask->contentSize().centre());
        canvas->render(layer);
    }
    return canvas;
}

bool MoreGameButton::isInside(const Touch& touch, float inset) const {
    // Rect takes a width and a height here, so on a button 100 wide an inset of 10 gives an area
    // from 10 to 100. The right and top edges are not drawn in.
    const Rect area(inset, inset, contentSize().width - inset, contentSize().height - inset);
    return area.contains(toLocal(touch.location()));
}

void MoreGameButton::addIcon(Sprite* icon, int z) {
    iconSprite_ = icon;
    icon->setPosition(contentSize().centre());
    addChild(icon, z);
}

void MoreGameButton::tintIcon(Color color) {
    // There may be no icon yet, as before the first download.
    if (iconSprite_)
        iconSprite_->setColor(color);
}

} // namespace velmira
