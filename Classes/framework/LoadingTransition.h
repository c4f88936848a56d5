// The game's change of scene: the loading curtain closes, the scenes swap behind it, and it opens again.
#pragma once

#include "Prelude.h"
#include "scene/Transition.h"

namespace velmira {

/// The first one of a launch ends at once.
class LoadingTransition final : public Transition {
public:
    static constexpr float kSeconds = 4.5f;

    /// Null without an incoming scene.
    static LoadingTransition* create(float seconds, Scene* incoming) {
        return createAndInit<LoadingTransition>(seconds, incoming);
    }

    void onEnter() override;
    void onExit() override;
};

} // namespace velmira
