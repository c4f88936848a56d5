// The home screen, which is the first thing that the player waits for.

#include "Bench.h"

namespace bench {
namespace {

const Benchmark frame("Scene/Home", {kPictureFloor, 6}, [](State& state) {
    open(SceneId::Home);
    timeFrames(state);
});

const Benchmark build("SceneBuild/Home", {kPictureFloor, 200},
                      [](State& state) { timeSceneBuild(state, SceneId::Home); });

} // namespace
} // namespace bench
