/*
 * Takes listeners off their node or Input, and tells whether one may be called now. Both fields
 * are cleared on removal, so a second remove finds nothing to do.
 */
#include "scene/Listener.h"

#include "scene/Input.h"
#include "scene/Node.h"

namespace engine {

void Listener::remove() {
    // The erasures below may drop the last reference while the listener's own callback is running.
    keepForFrame(this);
    if (Node* node = std::exchange(node_, nullptr))
        std::erase(node->listeners_, this);
    if (std::exchange(priority_, 0) != 0)
        std::erase(Input::get().fixedListeners_, this);
}

bool Listener::isListening() const {
    return enabled_ && (node_ ? node_->isRunning() && !node_->isPaused() : priority_ != 0);
}

TouchListener* TouchListener::createBlocker() {
    TouchListener* listener = create();
    listener->onBegan = [](Touch&) { return true; };
    listener->swallows = true;
    return listener;
}

KeyListener* KeyListener::create(std::function<void(Key)> onReleased) {
    auto* listener = makeForFrame<KeyListener>();
    listener->onReleased = std::move(onReleased);
    return listener;
}

} // namespace engine
