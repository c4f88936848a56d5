/*
 * Fills the bar with a left and a right group of buttons, which `init` places off screen and
 * hides. The `view` methods fly a group between its two places, and the `show` methods switch
 * visibility, a few of them also moving a button or changing its picture; a button normally needs
 * both to be seen. Taps come from the base class to `onBtn`, which plays a sound and then tells
 * the delegate.
 */
#include "framework/ButtonLayer2.h"

#include "framework/ButtonLayer2Delegate.h"
#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr int kLeftZ = 20;
constexpr int kUpperZ = 21;
constexpr float kLeftOutX = -100;
constexpr float kRightInX = 905;
constexpr float kRightOutX = 1200;
constexpr float kRightY = 585;
constexpr Vec2 kLoweredBack{54, 490};
constexpr float kStackX = 580;
constexpr float kStackedMapY = 485;

struct LeftButton {
    int tag;
    const char* picture;
    int z;
    Vec2 in;

    Vec2 out() const { return {kLeftOutX, in.y}; }
};

// Back and map share one place on screen. If both are shown, map lies on top by its higher z.
constexpr LeftButton kLeftButtons[] = {
    {tag::kBack, "common/btn_back.png", kLeftZ, {54, 589}},
    {tag::kPhoto, "common/btn_photo.png", kLeftZ, {60, 201}},
    {tag::kRandom, "common/btn_random.png", kLeftZ, {60, 314}},
    {tag::kMap, "common/btn_map.png", kUpperZ, {54, 589}},
};

/// The bar itself is pinned to the top left corner, so only x needs fitting.
Vec2 fromRightEdge(float x, float y = kRightY) {
    return {KxVisibleRect::getPosition({x, y}, Edge::Right).x, y};
}

// The confirm case for the map scene must come before the plain one, which would otherwise take
// every confirm tap. Photo and random make no sound here.
void playSoundOf(int button) {
    if (button == tag::kBack || button == tag::kNext)
        sound::play(sound::kButton);
    else if (button == tag::kConfirm && UserManager::getInstance()->getGoScene() == kGoSceneMap)
        sound::play("button_camera.mp3");
    else if (button == tag::kConfirm || button == tag::kMap)
        sound::play("got.mp3");
}

} // namespace

bool ButtonLayer2::init() {
    for (const LeftButton& left : kLeftButtons)
        addButton(left.picture, left.out(), left.z, left.tag);
    addButton("common/btn_confirm.png", fromRightEdge(kRightOutX), kUpperZ, tag::kConfirm);
    addButton("common/btn_next.png", fromRightEdge(kRightOutX), kUpperZ, tag::kNext);
    // Runs before a scene can add children of its own, so it hides just the six buttons made
    // above.
    for (Node* child : children())
        child->setVisible(false);
    return true;
}

void ButtonLayer2::viewAction(bool in) {
    viewLeftAction(in);
    viewRightAction(in);
}

void ButtonLayer2::viewLeftAction(bool in) {
    for (const LeftButton& left : kLeftButtons)
        button(left.tag)->runAction(enterAction(in ? left.in : left.out()));
}

void ButtonLayer2::viewRightAction(bool in) {
    // Both buttons fly to the same point, so they are meant to be shown one at a time.
    for (const int right : {tag::kConfirm, tag::kNext})
        button(right)->runAction(enterAction(fromRightEdge(in ? kRightInX : kRightOutX)));
}

void ButtonLayer2::showLeftBackBtn(bool shown) {
    setShown({tag::kBack}, shown);
}

void ButtonLayer2::showLeftMapBtn(bool shown) {
    setShown({tag::kMap}, shown);
}

void ButtonLayer2::showLeftDressBtn(bool shown) {
    setShown({tag::kBack, tag::kPhoto, tag::kRandom}, shown);
}

void ButtonLayer2::showLeftHouseBtn(bool shown) {
    button(tag::kRandom)->setNormalPicture("house/btn_random_house.png");
    setShown({tag::kRandom, tag::kMap, tag::kPhoto}, shown);
}

void ButtonLayer2::showRightBtn(bool shown) {
    setShown({tag::kConfirm}, shown);
}

void ButtonLayer2::showRightOkBtn(bool shown) {
    // Next shares confirm's place, so it is hidden even when confirm is being hidden too.
    setShown({tag::kNext}, false);
    setShown({tag::kConfirm}, shown);
}

void ButtonLayer2::showRightOkAllBtn(bool shown) {
    if (Node* applyAll = childByTag(tag::kApplyAll))
        applyAll->setVisible(shown);
}

void ButtonLayer2::showRightNextBtn(bool) {
    setShown({tag::kNext}, true);
}

void ButtonLayer2::onInitBack() {
    // Lowers it from 589 to 490, but only until the next left slide, which flies it to its listed
    // place.
    button(tag::kBack)->setPosition(kLoweredBack);
}

void ButtonLayer2::showRightMapBtn(bool shown) {
    setShown({tag::kMap}, shown);
    button(tag::kMap)->setPosition(fromRightEdge(fromRightEdge(kRightOutX).x));
}

void ButtonLayer2::showRightNextMapBtn(bool shown) {
    setShown({tag::kNext}, shown);
    // Both get the same fitted x, with next at 585 and map at 485. A later slide undoes this: it
    // sends map to the left group's place and next to the right group's.
    button(tag::kNext)->setPosition(fromRightEdge(kStackX));
    button(tag::kMap)->setPosition(fromRightEdge(kStackX, kStackedMapY));
}

void ButtonLayer2::onBtn(Widget& sender) {
    // The choice of sound reads the go-scene, which the delegate's handler may change, so it comes
    // first.
    playSoundOf(sender.tag());
    if (delegate_)
        delegate_->onBtnRtn(sender.tag());
}

void ButtonLayer2::setShown(std::initializer_list<int> tags, bool shown) {
    // Expects tags that `init` has added, unlike `showRightOkAllBtn`, which tests for its child.
    for (const int each : tags)
        button(each)->setVisible(shown);
}

} // namespace velmira
