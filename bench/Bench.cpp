/*
 * Drives the game frame by frame for the benchmarks, at a fixed step of a sixtieth of a second, so
 * that the logic does not depend on how fast the machine is. Before a scene is opened or its build
 * is timed, an empty one takes the place of the last.
 */
#include "Bench.h"

#include "Driver.h"
#include "core/Singleton.h"
#include "graphics/SpriteFrameCache.h"
#include "graphics/TextureCache.h"
#include "scene/Director.h"
#include "scene/Input.h"
#include "scene/Scene.h"

#include <GLES2/gl2.h>

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

using Budgets = std::map<std::string, Budget>;

void runFrame() {
    driver::update(kFrameSeconds);
    driver::draw();
    finishDrawing();
}

void leaveScene() {
    Director::get().replaceScene(Scene::create());
    runSeconds(0.1f);
}

} // namespace

Benchmark::Benchmark(const char* name, void (*body)(State&)) {
    benchmark::RegisterBenchmark(name, body)->UseRealTime()->Unit(benchmark::kMillisecond);
}

Benchmark::Benchmark(const char* name, Budget budget, void (*body)(State&)) : Benchmark(name, body) {
    // Benchmarks are constants at namespace scope, made in no fixed order across files, so the map
    // has to exist for whichever asks first.
    immortal<Budgets>()[name] = std::move(budget);
}

const Budgets& budgets() {
    return immortal<Budgets>();
}

Node* open(SceneId id, float seconds) {
    leaveScene();
    ControlManager::getInstance()->cutTo(id);
    runSeconds(seconds);
    return Director::get().runningScene()->children().at(0);
}

void runSeconds(float seconds) {
    // At 60 frames a second, 0.1 seconds makes 6 steps; even 0 seconds makes one.
    for (long frame = std::max(std::lround(seconds / kFrameSeconds), 1L); frame > 0; --frame)
        driver::update(kFrameSeconds);
}

void touch(TouchPhase phase, Vec2 point) {
    Input::get().touch(phase, 0, point);
}

void finishDrawing() {
    // The GL may only queue commands; without the wait, a time could cover little more than their
    // submission.
    glFinish();
}

void timeFrames(State& state, const std::function<void()>& eachFrame) {
    // The first frame uploads textures and compiles programs.
    runFrame();
    while (state.KeepRunning()) {
        if (eachFrame)
            eachFrame();
        runFrame();
    }
}

void timeSceneBuild(State& state, SceneId id) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        leaveScene();
        SpriteFrameCache::get().clear();
        TextureCache::get().clear();
        state.ResumeTiming();

        ControlManager::getInstance()->cutTo(id);
        runFrame();
    }
}

} // namespace bench
