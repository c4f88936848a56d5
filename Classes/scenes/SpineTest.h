// A developer scene: the cat's body parts are empty canvases, and show up wherever the finger passes.
#pragma once

#include "Layer/SlotCanvases.h"
#include "scenes/PaintTestScene.h"

namespace velmira {

class SpineTest final : public PaintTestScene {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static SpineTest* create() { return createAndInit<SpineTest>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    SkeletonNode* petSkeleton_ = nullptr;
    SlotCanvases canvases_;
};

} // namespace velmira
