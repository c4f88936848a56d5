// The finished cake, the cake while it is being eaten, and the house with everything in it.

#include "Bench.h"
#include "controls/IconBoxLayer.h"
#include "scenes/CakeLayer.h"
#include "scenes/HouseLayer.h"

namespace bench {
namespace {

/// Applies the first option of every category, and ends on the second page.
void decorate(DecoratingScene& scene) {
    for (int index = 1; index <= DecoratingScene::kBoxCount; ++index) {
        if (index == DecoratingScene::kBoxesPerPage + 1)
            scene.nextAction();
        const auto* box = scene.childByTag<IconBoxLayer>(DecoratingScene::kBoxTag + index);
        box->boxCallBack(index, true);
        box->itemCallBack(1);
        box->boxCallBack(index, false);
        runSeconds(3);
    }
}

/// Ends at the party table.
void bakeCake() {
    auto& kitchen = dynamic_cast<CakeLayer&>(*open(SceneId::Cake));
    decorate(kitchen);
    kitchen.confirmAction();
    runSeconds(7);
}

const Benchmark cake("Scene/CakeLayer", {kPictureFloor, 6}, [](State& state) {
    decorate(dynamic_cast<CakeLayer&>(*open(SceneId::Cake)));
    timeFrames(state);
});

const Benchmark cakeEat("Scene/CakeEat", {kPictureFloor, 6}, [](State& state) {
    bakeCake();
    for (const float x : {480, 540, 600, 660}) {
        for (const float y : {200, 300}) {
            touch(TouchPhase::Began, {x, y});
            touch(TouchPhase::Ended, {x, y});
        }
    }
    timeFrames(state);
});

const Benchmark house("Scene/HouseLayer", {kPictureFloor, 6}, [](State& state) {
    decorate(dynamic_cast<HouseLayer&>(*open(SceneId::House)));
    timeFrames(state);
});

const Benchmark buildCake("SceneBuild/CakeLayer", {kPictureFloor, 200},
                          [](State& state) { timeSceneBuild(state, SceneId::Cake); });

const Benchmark buildCakeEat("SceneBuild/CakeEat", {kPictureFloor, 200}, [](State& state) {
    bakeCake();
    timeSceneBuild(state, SceneId::CakeEat);
});

const Benchmark buildHouse("SceneBuild/HouseLayer", {kPictureFloor, 200},
                           [](State& state) { timeSceneBuild(state, SceneId::House); });

} // namespace
} // namespace bench
