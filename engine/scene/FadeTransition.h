// Fades the running scene to black and the next one in from it.
#pragma once

#include "scene/Transition.h"

namespace engine {

class FadeTransition final : public Transition {
public:
    /// Null without an incoming scene.
    static FadeTransition* create(float seconds, Scene* incoming);

    void onEnter() override;
};

} // namespace engine
