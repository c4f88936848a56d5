// The map, a pet's room, and the leopard under the shower.

#include "Bench.h"
#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/UserManager.h"

namespace bench {
namespace {

constexpr Vec2 kToolRest{kWidth / 2.f + 300, 220};
constexpr float kPetLeft = kWidth / 2.f - 180;
constexpr float kPetRight = kWidth / 2.f + 180;
constexpr float kPointsPerFrame = 12;

void selectLeopard() {
    UserManager::getInstance()->setSelPetName("petD");
}

void rubAllOver() {
    touch(TouchPhase::Began, kToolRest);
    for (int y = 130; y < 600; y += 30)
        for (int x = 0; x <= kPetRight - kPetLeft; x += 24)
            touch(TouchPhase::Moved, {kPetLeft + x, static_cast<float>(y)});
    touch(TouchPhase::Ended, kToolRest);
    runSeconds(1.5f);
}

const Benchmark map("Scene/AppMap", {kPictureFloor, 6}, [](State& state) {
    // The daily reward over the dimmed map is its busiest frame.
    Settings::get().setBool(key::kIsFirstShowDaily, true);
    open(SceneId::Map);
    timeFrames(state);
});

const Benchmark room("Scene/Room", {kPictureFloor, 6}, [](State& state) {
    selectLeopard();
    open(SceneId::Room);
    timeFrames(state);
});

const Benchmark grooming("Scene/Petvelmira", {kPictureFloor, 6}, [](State& state) {
    selectLeopard();
    open(SceneId::Grooming);
    rubAllOver(); // The scissors.
    rubAllOver(); // The shampoo.

    // The shower goes to and fro over the paws, so that most of the foam stays.
    touch(TouchPhase::Began, kToolRest);
    Vec2 finger{kPetLeft, 150};
    float step = kPointsPerFrame;
    timeFrames(state, [&] {
        if (finger.x + step < kPetLeft || finger.x + step > kPetRight)
            step = -step;
        finger.x += step;
        touch(TouchPhase::Moved, finger);
    });
    touch(TouchPhase::Ended, finger);
});

const Benchmark buildMap("SceneBuild/AppMap", {kPictureFloor, 200},
                         [](State& state) { timeSceneBuild(state, SceneId::Map); });

const Benchmark buildRoom("SceneBuild/Room", {kPictureFloor, 200}, [](State& state) {
    selectLeopard();
    timeSceneBuild(state, SceneId::Room);
});

const Benchmark buildGrooming("SceneBuild/Petvelmira", {kPictureFloor, 200}, [](State& state) {
    selectLeopard();
    timeSceneBuild(state, SceneId::Grooming);
});

} // namespace
} // namespace bench
