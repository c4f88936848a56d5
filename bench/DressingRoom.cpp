// The make-over and dress-up, and the game's heaviest touch event: a step of the dye over every canvas of a
// pet.

#include "Bench.h"
#include "Layer/DressedPet.h"
#include "core/Settings.h"
#include "framework/Keys.h"
#include "scenes/PetDress.h"

namespace bench {
namespace {

constexpr Vec2 kNextButton{kWidth - 55, 589};
/// The top option of the make-over's bar.
constexpr Vec2 kFirstOption{kWidth - 100, 450};
/// Across the pet's chin, where the most canvases overlap.
constexpr Vec2 kStrokeEnds[] = {{kWidth / 2.f - 24, 290}, {kWidth / 2.f + 24, 290}};
constexpr Vec2 kLowestBox{kWidth - 73, 150};
constexpr Vec2 kRandomButton{60, 314};
constexpr Vec2 kPhotoButton{60, 201};

void tap(Vec2 point, float seconds) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    runSeconds(seconds);
}

/// A finger that rubs the first dye to and fro, 48 points at a step.
class DyeDrag final {
public:
    explicit DyeDrag(State& state) {
        open(SceneId::MakeOver);
        tap(kNextButton, 1);
        touch(TouchPhase::Began, kFirstOption);
        step();
        step();
        runSeconds(2);
        if (Settings::get().getString(key::kSkin) == kNaturalSkin)
            state.SkipWithError("no dye is being dragged");
    }
    ~DyeDrag() { touch(TouchPhase::Ended, kStrokeEnds[end_]); }

    void step() { touch(TouchPhase::Moved, kStrokeEnds[end_ ^= 1]); }

private:
    int end_ = 0;
};

const Benchmark dyeStep("Paint/DyeStep", {kStampsFloor, 1}, [](State& state) {
    DyeDrag drag(state);
    finishDrawing();
    while (state.KeepRunning()) {
        drag.step();
        finishDrawing();
    }
});

const Benchmark makeOver("Scene/PetMake", {kPictureFloor, 6}, [](State& state) {
    DyeDrag drag(state);
    timeFrames(state, [&] { drag.step(); });
});

const Benchmark dressUp("Scene/PetDress", {kPictureFloor, 6}, [](State& state) {
    const Node* scene = open(SceneId::DressUp);
    tap(kRandomButton, 1);
    for (int frame = 0; frame < 4; ++frame)
        tap(kPhotoButton, 0.1f);
    tap(kLowestBox, 4);
    if (!scene->childByTag(PetDress::kPhotoTag + 4) ||
        scene->childByTag(PetDress::kBoxTag + 1)->position().y == 0)
        state.SkipWithError("the frames are not full, or no box is open");
    timeFrames(state);
});

const Benchmark buildMakeOver("SceneBuild/PetMake", {kPictureFloor, 200},
                              [](State& state) { timeSceneBuild(state, SceneId::MakeOver); });

const Benchmark buildDressUp("SceneBuild/PetDress", {kPictureFloor, 200},
                             [](State& state) { timeSceneBuild(state, SceneId::DressUp); });

} // namespace
} // namespace bench
