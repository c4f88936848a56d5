// A developer scene: each press of its button draws a bite over a face into a new render texture.
#pragma once

#include "scenes/PaintTestScene.h"

namespace engine {
class Widget;
enum class TouchPhase;
} // namespace engine

namespace velmira {

class BrushTest final : public PaintTestScene {
public:
    static Scene* createScene() { return Scene::createWith(create()); }
    static BrushTest* create() { return createAndInit<BrushTest>(); }
    bool init() override;

private:
    void onBtn(Widget& sender, TouchPhase phase);
};

} // namespace velmira
