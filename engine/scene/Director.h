// Runs the frames and changes the scene between them.
#pragma once

#include "core/Ref.h"

namespace engine {

class Node;
class Scene;

class Director final {
public:
    static Director& get();

    /// During a transition this is the transition.
    Scene* runningScene() const;
    /// The scene that takes over at the start of the next frame, if any.
    Scene* nextScene() const;
    /// Queues the first scene or the next one, which may be a Transition.
    void replaceScene(Scene* scene);
    /// Whether a change is queued or a transition is under way.
    bool isChangingScene() const;

    /// A node of the host's that runs and is drawn over whatever scene is on; null takes it away.
    void setOverlay(Node* overlay);

    /// One frame of game logic: work from other threads, a queued scene change, then actions, updates and
    /// timers. Time spent paused or building a scene is not passed on.
    void update(float seconds);
    /// Draws the running scene on the current surface. No game logic depends on it.
    void draw();

    /// Stops the frames and cancels every touch in progress.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// The time between frames that the host should keep.
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// Asks the host to close the game.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    /// Exits and releases the scenes, while the GL context is still there.
    void shutDown();

private:
    void changeScene();
    void leaveRunningScene();
    void endTransition();

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefPtr<Node> overlay_;
    float frameInterval_ = 1.f / 60;
    int hitchedFrames_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

} // namespace engine
