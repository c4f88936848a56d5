/*
 * Keeps a list of live bubbles beside the node tree: adding tests the new point against that list,
 * and both ways of removing end in removeBubbles, which drops a bubble from the list at once while
 * its sprite shrinks for another half second.
 */
#include "scenes/BubbleLayer.h"

#include "scene/Actions.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace velmira {
namespace {
constexpr float kSpacing = 20;
constexpr float kNewbornScale = 0.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr int kBubbleZ = 5;
/// From the finger.
constexpr Rect kRinseBox{-266, -160, 320, 288};
} // namespace

void BubbleLayer::addBubble(std::string_view picture, Vec2 point) {
    const auto isTooClose = [point](const Sprite* other) {
        return other->position().distanceTo(point) < kSpacing;
    };
    if (std::any_of(bubbles_.begin(), bubbles_.end(), isTooClose))
        return;
    Sprite* bubble = Sprite::create(picture);
    if (bubble->isEmpty())
        return;
    bubble->setPosition(point);
    bubble->setScale(kNewbornScale);
    bubble->runAction(scaleTo(kGrowSeconds, 1));
    addChild(bubble, kBubbleZ);
    bubbles_.emplace_back(bubble);
}

void BubbleLayer::removeBubble(Vec2 point) {
    // A shower at (400, 300) covers x from 134 to 454 and y from 140 to 428.
    const Rect spray{point + kRinseBox.origin, kRinseBox.size};
    // Gathered first, because removeBubbles erases from the list that this loop walks.
    RefVector<Sprite> rinsed;
    for (const auto& bubble : bubbles_)
        if (IsRectContainRect(spray, bubble->boundingBox()))
            rinsed.push_back(bubble);
    removeBubbles(rinsed);
}

void BubbleLayer::removeBubbles(const RefVector<Sprite>& going) {
    for (Sprite* bubble : going) {
        bubble->stopAllActions();
        bubble->runAction(sequence(scaleTo(kShrinkSeconds, 0), removeSelf()));
        std::erase(bubbles_, bubble);
    }
}

} // namespace velmira
