/*
 * Launches the game and opens a bare layer whose listener records each touch that gets through to
 * it.
 */
#include "support/StageTest.h"

#include "scene/Listener.h"
#include "scene/Scene.h"

using namespace engine;

namespace support {

void StageTest::SetUp() {
    launch();
    stage_ = open(Layer::create());
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [this](Touch&) { return reached_ = true; };
    stage_->addListener(listener);
}

bool StageTest::reachesStage(Vec2 point) {
    // Forgets earlier touches, so the answer concerns this tap alone.
    reached_ = false;
    tap(point);
    return reached_;
}

} // namespace support
