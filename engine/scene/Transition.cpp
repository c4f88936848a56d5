#include "scene/Transition.h"

#include "scene/Director.h"
#include "scene/Input.h"

namespace engine {

bool Transition::init(float seconds, Scene* incoming) {
    duration_ = seconds;
    incoming_ = incoming;
    return incoming != nullptr;
}

void Transition::finish() {
    incoming_->setVisible(true);
    // A scene that was asked for meanwhile wins; it ends this transition just as well.
    if (!Director::get().nextScene())
        Director::get().replaceScene(incoming_);
}

void Transition::onEnter() {
    Scene::onEnter();
    Input::get().setEnabled(false);
    outgoing_->onExitTransitionDidStart();
    incoming_->onEnter();
}

void Transition::onExit() {
    Scene::onExit();
    Input::get().setEnabled(true);
    if (outgoing_->isRunning())
        outgoing_->onExit();
    outgoing_->stopEverything();
    // Gone before the incoming scene hears of it, so that purging the caches frees the old scene's textures.
    outgoing_ = nullptr;
    releaseFrameObjects();
    incoming_->onEnterTransitionDidFinish();
}

void Transition::draw(Renderer& renderer, const Affine& toWorld) {
    if (!outgoing_)
        return;
    // Scenes fill the screen, so the one underneath would cost a frame's drawing and never be seen.
    Scene* top = incomingOnTop_ ? incoming_ : outgoing_;
    Scene* under = incomingOnTop_ ? outgoing_ : incoming_;
    (top->isVisible() ? top : under)->visit(renderer, toWorld);
}

} // namespace engine
