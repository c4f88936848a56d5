// The overlay that opens a bought gift: its box drops in, one tap opens it and a second puts it away.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class Scene;
class SkeletonNode;
class TouchListener;
} // namespace engine

namespace velmira {

/// It takes no touches in its first second, nor in its last.
class GiftBoxLayer final : public Layer {
public:
    static GiftBoxLayer* create() { return createAndInit<GiftBoxLayer>(); }
    static Scene* scene();

    bool init() override;
    void onEnter() override;

    /// The gift's number. It is read on entering.
    PROPERTY(int, BoxIndex, boxIndex_);

    /// Called just before the overlay removes itself.
    std::function<void()> callBack;

private:
    void dropBox();
    void play(std::string_view once, std::string_view thenLooping);
    void onTap();
    void close();

    SkeletonNode* box_ = nullptr;
    RefPtr<TouchListener> listener_;
    bool isOpen_ = false;
};

} // namespace velmira
