// The hearts that close a party activity; a tap on the panel's button leads back to the map.
#pragma once

#include "popups/SkeletonOverlay.h"

namespace engine {
class Scene;
}

namespace velmira {

class ParentScene;

/// The layer itself pays nothing and hears no key. From a second after it enters, it swallows every touch.
class OkRewardLayer final : public SkeletonOverlay {
public:
    static constexpr int kMostHearts = 3;

    static OkRewardLayer* create() { return createAndInit<OkRewardLayer>(); }
    static Scene* scene();
    /// Ends an activity: slides its buttons out, shows the hearts over it and pays a coin for each.
    static void award(ParentScene& activity, int hearts, int z);

    void onEnter() override;

    /// 0 to kMostHearts. Set it before adding the layer.
    PROPERTY(int, HearNum, hearNum_);

private:
    void showHearts();
    void onTouchBegan(Vec2 point) override;
};

} // namespace velmira
