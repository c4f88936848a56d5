// What a benchmark is written with. The game is running, on an offscreen surface and fresh data:
//
//     const Benchmark home("Scene/Home", {kPictureFloor, 6}, [](State& state) {
//         open(SceneId::Home);
//         timeFrames(state);
//     });
#pragma once

#include "framework/ControlManager.h"
#include "scene/Touch.h"

#include <benchmark/benchmark.h>

namespace engine {
class Node;
}

namespace bench {

using benchmark::State;
using namespace velmira;

/// In pixels, and in points too.
inline constexpr int kWidth = 1136;
inline constexpr int kHeight = 640;

inline constexpr const char* kPictureFloor = "Floor/FullScreenPicture";
inline constexpr const char* kSpritesFloor = "Floor/Sprites";
inline constexpr const char* kStampsFloor = "Floor/Stamps";

/// The most that a benchmark should take, as a multiple of another one.
struct Budget {
    std::string floor;
    double times = 0;
};

/// Registers a benchmark, which reports real time.
struct Benchmark {
    Benchmark(const char* name, void (*body)(State&));
    Benchmark(const char* name, Budget budget, void (*body)(State&));
};

const std::map<std::string, Budget>& budgets();

/// Makes the scene the running one, lets it settle for `seconds` and returns its layer.
Node* open(SceneId id, float seconds = 3);
/// Game logic only, at 60 frames a second.
void runSeconds(float seconds);
void touch(TouchPhase phase, Vec2 point);
/// Waits until everything submitted has been drawn.
void finishDrawing();

/// Times whole frames: `eachFrame`, the logic and the drawing.
void timeFrames(State& state, const std::function<void()>& eachFrame = {});
/// Times the way from empty texture caches to the scene's first drawn frame.
void timeSceneBuild(State& state, SceneId id);

} // namespace bench
