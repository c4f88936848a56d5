/*
 * Creates three boxes as children of the scene and moves them together. Each box's point on the
 * screen is fixed when it is made; later moves shift only its layer, where (0, 0) means in place
 * and x = 300 means off the screen. All moves go through one tagged action, so the newest replaces
 * the one before. Opening and closing also block the scene's touches for longer than the slide
 * lasts.
 */
#include "scenes/BoxColumn.h"

#include "controls/IconBoxLayer.h"
#include "framework/ParentScene.h"
#include "scene/Actions.h"

namespace velmira {
namespace {

constexpr Vec2 kLowestBoxPoint{887, 100};
constexpr int kBoxZ = 11;

// The positions of a box's layer.
constexpr Vec2 kInPlace{0, 0};
constexpr Vec2 kOffScreen{300, 0};

constexpr float kMakeRoomSeconds = 0.3f;
constexpr float kOpeningBlockSeconds = 2.5f;
constexpr float kComeBackSeconds = 0.2f;
constexpr float kClosingBlockSeconds = 1;

constexpr int kSlideActionTag = 1;

// Without the stop, an unfinished slide would go on alongside the new one and pull the box towards
// another target.
void slide(Node& box, const ActionPtr& move) {
    box.stopActionsByTag(kSlideActionTag);
    box.runAction(move, kSlideActionTag);
}

} // namespace

BoxColumn::BoxColumn(ParentScene& scene, std::string_view name, int firstIndex, int tagBase,
                     const std::function<void(int, bool)>& onBox, const std::function<void(int)>& onItem)
    : scene_(scene) {
    for (int place = 0; place < kSize; ++place) {
        IconBoxLayer* box = boxes_[place] = IconBoxLayer::create();
        box->setName(std::string(name));
        // The design heights are 100, 250 and 400 from the bottom box up.
        box->setBoxPoint(
            KxVisibleRect::getPosition(kLowestBoxPoint + Vec2{0, kSpacing * place}, Edge::Right));
        box->setBoxIndex(firstIndex + place);
        box->onDisplay();
        box->boxCallBack = onBox;
        box->itemCallBack = onItem;
        scene_.addChild(box, kBoxZ, tagBase + box->getBoxIndex());
    }
}

void BoxColumn::makeRoomFor(int index, float sink) {
    scene_.addBankLayer(kOpeningBlockSeconds);
    // With a first index of 4, opening box 6 with a sink of 20 gives 150 * 2 + 20 = 320, which
    // takes it from height 400 to 80, 20 below the lowest place.
    const float drop = kSpacing * (index - boxes_.front()->getBoxIndex()) + sink;
    // Turns the drop into the screen's units; only the height is used, so the box moves straight
    // down.
    const Vec2 lowered{0, KxVisibleRect::getPosition({0, -drop}).y};
    for (IconBoxLayer* box : boxes_)
        slide(*box, moveTo(kMakeRoomSeconds, box->getBoxIndex() == index ? lowered : kOffScreen));
}

void BoxColumn::comeBack() {
    scene_.addBankLayer(kClosingBlockSeconds);
    for (IconBoxLayer* box : boxes_)
        slide(*box, moveTo(kComeBackSeconds, kInPlace));
}

// Moves the boxes at once and stops no slide, so one still under way would carry them on.
void BoxColumn::placeOffScreen() {
    for (IconBoxLayer* box : boxes_)
        box->setPosition(kOffScreen);
}

void BoxColumn::slideOut(float seconds) {
    for (IconBoxLayer* box : boxes_)
        slide(*box, moveTo(seconds, kOffScreen));
}

void BoxColumn::slideIn(float wait, float seconds) {
    // The wait belongs to the tagged action, so another slide begun during it cancels this one
    // entirely.
    for (IconBoxLayer* box : boxes_)
        slide(*box, sequence(delay(wait), moveTo(seconds, kInPlace)));
}

void BoxColumn::setVisible(bool visible) {
    for (IconBoxLayer* box : boxes_)
        box->setVisible(visible);
}

} // namespace velmira
