// The three kinds of input listener. Each is given to a node, or to Input with a fixed priority.
#pragma once

#include "scene/Touch.h"

#include <functional>

namespace engine {

class Node;

enum class Key { Back, Other };

class Listener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Takes it from its node or from Input. It hears nothing more, not even the end of a touch.
    void remove();

    bool isRegistered() const { return node_ || priority_ != 0; }
    /// Whether it would be called now: enabled, and its node, if it has one, running and not paused.
    bool isListening() const;

private:
    friend class Input;
    friend class Node;

    Node* node_ = nullptr;
    int priority_ = 0;
    bool enabled_ = true;
};

/// Hears touches one by one, wherever they are and whether or not its node is visible. Callbacks may be
/// empty.
class TouchListener final : public Listener {
public:
    static TouchListener* create() { return makeForFrame<TouchListener>(); }
    /// A listener that claims and swallows every touch.
    static TouchListener* createBlocker();

    /// Returns true to claim the touch and hear the rest of it.
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
    /// A touch that it claims reaches no listener after it.
    bool swallows = false;
};

/// Hears at once all the touches that no TouchListener has swallowed.
class MultiTouchListener final : public Listener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&)>;

    static MultiTouchListener* create() { return makeForFrame<MultiTouchListener>(); }

    Callback onBegan;
    /// Gets every finger that is down, in the order they came; one that has not moved has a delta of zero.
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

/// Hears every key release; none is swallowed.
class KeyListener final : public Listener {
public:
    static KeyListener* create(std::function<void(Key)> onReleased);

    std::function<void(Key)> onReleased;
};

} // namespace engine
