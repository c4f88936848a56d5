/*
 * Builds a scaled panel with a frame and three buttons, and puts the middle of a snapshot into the
 * frame the first time the popup enters. A tap passes through onBtn, which takes the menu lock for
 * a moment, to onAction, which closes, goes on to the map or saves. Saving hands the whole texture
 * to AlbumSaver, not the crop on show.
 */
#include "popups/SaveLayer.h"

#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "framework/UserManager.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

#include <algorithm>

namespace velmira {
namespace {

/// The panel is upright, and at its full size its buttons would lie off the screen.
constexpr float kPanelScale = 0.72f;
constexpr Vec2 kFramePoint{238, 465};
constexpr Vec2 kClosePoint{462, 811};
constexpr Vec2 kSavePoint{140, 60};
constexpr Vec2 kNextPoint{334, 60};

constexpr Size kCropSize{560, 840};
// Half of the photo's size on show: 560 x 840 at a scale of 0.8 is 448 x 672.
constexpr Vec2 kPhotoPoint{224, 336};
constexpr float kPhotoScale = 0.8f;

constexpr int kPhotoZ = 1;
constexpr int kPanelZ = 2;
constexpr int kButtonZ = 3;

constexpr float kMenuLockSeconds = 0.8f;
constexpr float kReadBackDelaySeconds = 0.2f;

std::string_view voiceLineFor(int target) {
    switch (target) {
    case 14:
        return "I am totally.mp3";
    case 15:
        return "This is exactly.mp3";
    case 16:
        return "Wow, I feel like.mp3";
    case 17:
        return "Wow, I can't.mp3";
    default:
        return "Here we go.mp3";
    }
}

} // namespace

Scene* SaveLayer::scene() {
    return Scene::createWith(create());
}

// Dialog comes first among the bases, so the Node is already built when AlbumSaver receives the
// reference. Keep that order.
SaveLayer::SaveLayer() : AlbumSaver(static_cast<Node&>(*this)) {}

void SaveLayer::initLoad() {
    bgSprite_ = Sprite::create("common/photos_bg.png");
    KxVisibleRect::setPosition(bgSprite_, kDesignCentre);
    bgSprite_->setScale(kPanelScale);
    addChild(bgSprite_, kPanelZ);

    photoFrame_ = addPicture("common/photos.png", kFramePoint);
    addButton(bgSprite_, "common/btn_save_close.png", kClosePoint, kCloseTag, kButtonZ);
    addButton(bgSprite_, "common/btn_save.png", kSavePoint, kSaveTag, kButtonZ);
    beckonWith(addButton(bgSprite_, "common/btn_next.png", kNextPoint, kNextTag, kButtonZ));
}

void SaveLayer::onEnter() {
    Dialog::onEnter();
    // A node can enter more than once, and the flag keeps a second photo from being added. It is
    // set even when there is no texture yet, so a snapshot set after the first entry is not shown.
    if (!std::exchange(entered_, true) && texture1_)
        addPhoto();
}

void SaveLayer::addPhoto() {
    // A snapshot that is too small for the crop gives a smaller piece of the same shape.
    const Size whole = texture1_->size();
    // A snapshot of 960 x 630 gives min(1, 1.71, 0.75) = 0.75, hence a crop of 420 x 630 that
    // starts at x = (960 - 420) / 2 = 270.
    const float fit = std::min({1.f, whole.width / kCropSize.width, whole.height / kCropSize.height});
    const Size crop = kCropSize * fit;

    Sprite* photo = Sprite::create(texture1_->texture());
    photo->setTextureRect({whole.centre() - crop.centre(), crop});
    // Stretches a smaller crop back to the full size, so the photo fills the frame whatever the
    // snapshot measured.
    photo->setContentSize(kCropSize);
    photo->setFlippedY(true);
    photo->setScale(kPhotoScale);
    photo->setPosition(kPhotoPoint);
    photoFrame_->addChild(photo, kPhotoZ);
}

void SaveLayer::onBtn(Widget& sender) {
    if (!takeMenuLock())
        return;
    // Reopens the menu 0.8 seconds after the tap that took the lock; taps in between are dropped
    // above.
    scheduleOnce("key_btn_schedule_after_0.8s", kMenuLockSeconds, [this] { enableMenu(); });
    onAction(sender.tag());
}

void SaveLayer::onAction(int tag) {
    // Any tag other than close and next ends up saving, so a new button needs its own branch here.
    if (tag == kCloseTag)
        dismiss();
    else if (tag == kNextTag)
        headFor(kGoSceneMap);
    else
        save();
}

void SaveLayer::save() {
    sound::play("button_camera.mp3");
    // The texture is looked up when the timer fires, not at the tap, so it must stay set until
    // then. The delay is shorter than the menu lock, so the save begins before another tap counts.
    scheduleOnce("savePhoto", kReadBackDelaySeconds, [this] { savePhoto(texture1_); });
    sound::play(voiceLineFor(UserManager::getInstance()->getGoScene()));
}

} // namespace velmira
