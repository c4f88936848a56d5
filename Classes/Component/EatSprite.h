// Makes pictures edible: a tap on one sends crumbs flying and cuts a hole with a dark rim where the finger
// lifts.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
class Touch;
class TouchListener;
} // namespace engine

namespace velmira {

/// It covers the screen from its parent's origin, and swallows no touch. Place the sprites, add them, call
/// `CloneSprite` once and set `biteImage`.
class EatSprite final : public Node {
public:
    static EatSprite* create() { return createAndInit<EatSprite>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Each of these may be empty, for none.
    /// Whatever it covers is taken away by a bite, and its colours line the rim.
    std::string biteImage;
    std::string biteParticle = "plists/biting.plist";
    std::string biteSound = "Sounds/eat2.mp3";

    void addSprite(Sprite* sprite);
    /// Puts a darker, smaller copy behind each sprite. Bites take less of it, which leaves the rim.
    void CloneSprite();

    /// True when the touch lands on one of the sprites.
    bool onTouchBegin(Touch& touch);
    void onTouchEnded(Touch& touch);

private:
    ClippingNode* addBittenLayer(int z);
    void scatterCrumbs(Vec2 location);
    void stampBite(Node& parent, Vec2 location, float scale);

    RefVector<Sprite> sprites_;
    ClippingNode* outside_ = nullptr;
    ClippingNode* inside_ = nullptr;
    /// One for each darker copy, which it holds; it clips to the outline of the copy's sprite.
    std::vector<ClippingNode*> outlines_;
    RefPtr<TouchListener> listener_;
};

} // namespace velmira
