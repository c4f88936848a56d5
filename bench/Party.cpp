// The cake while it is being eaten, and the house with everything in it.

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

const Benchmark cakeEat("Scene/CakeEat", {kPictureFloor, 6}, [](State& state) {
    auto& kitchen = dynamic_cast<CakeLayer&>(*open(SceneId::Cake));
    decorate(kitchen);
    kitchen.confirmAction();
    runSeconds(7);
    for (const float x : {480, 540, 600, 660}) {
        for (const float y : {200, 300}) {
            touch(TouchPhase::Began, {x, y});
            touch(TouchPhase::Ended, {x, y});
        }
    }
    timeFrames(state);
});

const Benchmark house("Scene/House", {kPictureFloor, 6}, [](State& state) {
    decorate(dynamic_cast<HouseLayer&>(*open(SceneId::House)));
    timeFrames(state);
});

} // namespace
} // namespace bench
