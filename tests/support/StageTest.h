// The fixture for a control or popup by itself: the launched game, showing an empty scene.
#pragma once

#include "support/GameTest.h"

namespace support {

class StageTest : public GameTest {
protected:
    void SetUp() override;

    /// Adds the node to the stage, and lets that much time pass.
    template <class Pointer>
    Pointer show(Pointer node, float seconds = 0) {
        stage_->addChild(node);
        runSeconds(seconds);
        return node;
    }
    /// Taps, and tells whether the touch came through all that is shown.
    bool reachesStage(engine::Vec2 point);

    engine::Node* stage_ = nullptr;

private:
    bool reached_ = false;
};

} // namespace support
