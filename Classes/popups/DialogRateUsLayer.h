// The prompt that invites the player to rate the game, now or later.
#pragma once

#include "popups/SkeletonOverlay.h"
#include "scene/Scene.h"

namespace velmira {

class DialogRateUsLayer final : public SkeletonOverlay {
public:
    static DialogRateUsLayer* create() { return createAndInit<DialogRateUsLayer>(); }
    static Scene* scene() { return Scene::createWith(create()); }

    PROPERTY(int, HearNum, hearNum_);

    void onEnter() override;

private:
    void onTouchEnded(Vec2 point) override;
};

} // namespace velmira
