/*
 * Drives the game frame by frame: `update` runs posted work, makes a queued scene change and then
 * passes time to the Scheduler, while `draw` only visits the nodes. `replaceScene` merely queues,
 * so a scene can ask for its successor from its own callbacks without being torn down under them.
 * The overlay is entered and exited on its own, whatever the scenes do.
 */
#include "scene/Director.h"

#include "core/Clock.h"
#include "core/Singleton.h"
#include "graphics/GlContext.h"
#include "graphics/Renderer.h"
#include "graphics/SpriteFrameCache.h"
#include "graphics/TextureCache.h"
#include "scene/Input.h"
#include "scene/Scheduler.h"
#include "scene/Transition.h"

#include <algorithm>

namespace engine {
namespace {

/// A longer frame slows the game down instead of making things jump.
constexpr float kLongestFrameSeconds = 0.2f;

/// Building a scene delays one frame; entering and first drawing it delay the next.
constexpr int kFramesHitchedBySceneChange = 2;

Transition* asTransition(Scene* scene) {
    return dynamic_cast<Transition*>(scene);
}

} // namespace

Director& Director::get() {
    return immortal<Director>();
}

Scene* Director::runningScene() const {
    return running_;
}

Scene* Director::nextScene() const {
    return next_;
}

void Director::replaceScene(Scene* scene) {
    // Null or the running scene leaves an earlier request in place; any other scene takes over
    // from it.
    if (scene && scene != running_)
        next_ = scene;
}

bool Director::isChangingScene() const {
    return next_ || asTransition(running_);
}

void Director::setOverlay(Node* overlay) {
    if (const RefPtr<Node> old = std::exchange(overlay_, overlay)) {
        old->onExit();
        old->stopEverything();
        keepForFrame(old);
    }
    if (overlay)
        overlay->onEnter();
}

void Director::update(float seconds) {
    // Comes before the pause check, so this clock goes on while the game is paused.
    wallclock::advance(seconds);
    if (paused_)
        return;

    Scheduler::get().runPosted();
    if (next_) {
        changeScene();
        hitchedFrames_ = kFramesHitchedBySceneChange;
    }
    // After a hitch the measured time includes the delay, so a frame of 0.8 seconds counts as one
    // frame interval; otherwise it would be cut to 0.2.
    const float longest = hitchedFrames_ > 0 ? frameInterval_ : kLongestFrameSeconds;
    hitchedFrames_ = std::max(hitchedFrames_ - 1, 0);
    Scheduler::get().advance(std::clamp(seconds, 0.f, longest));
    releaseFrameObjects();
}

void Director::draw() {
    Renderer renderer;
    if (running_)
        running_->visit(renderer, {});
    if (overlay_)
        overlay_->visit(renderer, {});
    renderer.flush();
}

void Director::pause() {
    Input::get().cancelTouches();
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    // Caps the first frame after a pause without shortening a count left by a scene change.
    hitchedFrames_ = std::max(hitchedFrames_, 1);
}

void Director::shutDown() {
    Input::get().cancelTouches();
    endTransition();
    leaveRunningScene();
    next_ = nullptr;
    setOverlay(nullptr);
    releaseFrameObjects();
    Scheduler::get().dropEndedTasks();
    // Dropping tasks may leave more objects to let go, hence a second release before the caches
    // are emptied.
    releaseFrameObjects();
    SpriteFrameCache::get().clear();
    TextureCache::get().clear();
    gl::contextEnding();
}

void Director::changeScene() {
    // Emptied first, so a `replaceScene` from the calls below is kept for the next frame.
    const RefPtr<Scene> next = std::exchange(next_, nullptr);
    // Puts a transition's incoming scene in `running_`, which may turn out to be the very scene
    // asked for.
    endTransition();
    if (next == running_)
        return;

    if (Transition* transition = asTransition(next))
        transition->outgoing_ = running_ ? running_.get() : Scene::create();
    else
        leaveRunningScene();
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::leaveRunningScene() {
    if (!running_)
        return;
    Input::get().cancelTouches();
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->stopEverything();
    running_ = nullptr;
}

void Director::endTransition() {
    // This reference keeps the transition alive once `running_` points to the incoming scene.
    const RefPtr<Transition> transition = asTransition(running_);
    if (!transition)
        return;
    running_ = transition->incoming();
    transition->onExit();
    transition->stopEverything();
}

} // namespace engine
