// A splash screen: a teddy bear wakes up and blows three bubbles, and then the story begins.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace velmira {

class Loading final : public Layer {
public:
    /// A picture cut into a grid of frames, which are read row by row from the upper left.
    struct Sheet {
        std::string_view file;
        int rows;
        int columns;
        int frames;
        Vec2 designPoint;
        float secondsPerFrame;
    };

    /// Makes the layer; the caller puts it into a scene.
    static Loading* scene() { return createAndInit<Loading>(); }

    bool init() override { return initScene(); }
    static Layer* initMenuLayer(Layer* layer) { return layer; }

    /// Plays the sheet once, leaves its last frame showing, and hands `step` to `animCallback`.
    void playAnim(const Sheet& sheet, int step);
    /// Starts what follows that step.
    void animCallback(int step);

    void screenShot() {}
    void clearMakeup() {}
    void gotoNextScene() {}

private:
    bool initScene();
    Node* addPicture(std::string_view file, Vec2 designPoint, int z);
};

} // namespace velmira
