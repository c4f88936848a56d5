// The base of scenes that lead from the running scene to the next, with both on stage and input off.
#pragma once

#include "scene/Scene.h"

namespace engine {

/// A subclass starts its animation in `onEnter` and calls `finish` at the end. Its own children are drawn
/// above both scenes. The incoming scene enters once and the outgoing one exits once.
class Transition : public Scene {
public:
    using Scene::init;
    /// False without an incoming scene.
    bool init(float seconds, Scene* incoming);

    float duration() const { return duration_; }
    Scene* incoming() const { return incoming_; }
    /// An empty scene when none was running; null before the transition starts.
    Scene* outgoing() const { return outgoing_; }

    void setIncomingOnTop(bool onTop) { incomingOnTop_ = onTop; }
    bool isIncomingOnTop() const { return incomingOnTop_; }

    /// Makes the incoming scene the running one from the next frame on.
    void finish();

    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    friend class Director;

    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    float duration_ = 0;
    bool incomingOnTop_ = true;
};

} // namespace engine
