// The overlay that opens a bought gift: its box drops in, one tap opens it and a second puts it away.
#pragma once

#include "popups/SkeletonOverlay.h"

namespace engine {
class Scene;
}

namespace velmira {

/// It takes no touches in its first second, nor in its last.
class GiftBoxLayer final : public SkeletonOverlay {
public:
    static GiftBoxLayer* create() { return createAndInit<GiftBoxLayer>(); }
    static Scene* scene();

    void onEnter() override;

    /// The gift's number. It is read on entering.
    PROPERTY(int, BoxIndex, boxIndex_);

    /// Called just before the overlay removes itself.
    std::function<void()> callBack;

private:
    void play(std::string_view once, std::string_view thenLooping);
    void onTouchBegan(Vec2 point) override;
    void close();

    SkeletonNode* box_ = nullptr;
    bool isOpen_ = false;
};

} // namespace velmira
