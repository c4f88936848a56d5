// Hands the host's touches and keys to the listeners.
#pragma once

#include "scene/Listener.h"

#include <span>

namespace engine {

/// Listeners are asked in this order: fixed priority below 0, those of the running scene's nodes from the
/// top-most drawn down, fixed priority above 0.
class Input final {
public:
    struct Contact {
        int id = 0;
        Vec2 location; ///< In points of the scene.
    };

    static Input& get();

    /// Adds a listener that belongs to no node and stays until its `remove`. The priority must not be 0.
    void addListener(Listener* listener, int priority);

    /// Turning input off cancels the touches in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void touch(TouchPhase phase, int id, Vec2 location);
    /// Several fingers that moved in the same moment.
    void touchesMoved(std::span<const Contact> contacts);
    void keyReleased(Key key);
    void cancelTouches();

private:
    friend class Listener;

    struct Finger {
        RefPtr<Touch> touch;
        RefVector<TouchListener> claimants;
        /// Empty when the touch was swallowed.
        RefVector<MultiTouchListener> watchers;
    };

    template <class Kind>
    RefVector<Kind> listenersInOrder() const;
    Finger* findFinger(int id);
    void begin(int id, Vec2 location);
    void finish(TouchPhase phase, int id, Vec2 location);
    void tellWatchersOfMove();
    bool accepts() const;

    RefVector<Listener> fixedListeners_;
    std::vector<Finger> fingers_;
    bool enabled_ = true;
};

} // namespace engine
