/*
 * Passes touches and keys to listeners in one order: negative priorities first, then the scene's
 * nodes from the topmost down, then positive priorities. When a touch begins, its claimants and
 * watchers are settled for as long as it lasts, and later moves and ends go to them alone.
 * Callbacks may cancel touches or change listeners, so the code works on copies while it calls
 * them.
 */
#include "scene/Input.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

void collectInDrawingOrder(Node& node, std::vector<Node*>& withListeners) {
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Relies on the children being sorted by `localZ`. Those below 0 are drawn before their
    // parent, so with children at -1, 0 and 2 the node itself comes second.
    for (; child != end && (*child)->localZ() < 0; ++child)
        collectInDrawingOrder(**child, withListeners);
    if (!node.listeners().empty())
        withListeners.push_back(&node);
    for (; child != end; ++child)
        collectInDrawingOrder(**child, withListeners);
}

std::vector<Node*> listeningNodesTopFirst() {
    std::vector<Node*> nodes;
    if (Scene* scene = Director::get().runningScene())
        collectInDrawingOrder(*scene, nodes);
    std::reverse(nodes.begin(), nodes.end());
    // The sort is stable and follows the reversal, so among nodes of equal `globalZ` the one drawn
    // last stays first.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](Node* a, Node* b) { return a->globalZ() > b->globalZ(); });
    return nodes;
}

template <class Kind, class Callback, class Argument>
void tell(const RefVector<Kind>& listeners, Callback Kind::*callback, Argument&& argument) {
    // Asks again before every call, because an earlier listener may have switched this one off.
    for (const auto& listener : listeners)
        if (listener->isListening() && listener.get()->*callback)
            (listener.get()->*callback)(argument);
}

/// A claimant may start or stop swallowing in mid-touch, so the flag is read after each has been told.
void tellUntilSwallowed(const RefVector<TouchListener>& claimants,
                        std::function<void(Touch&)> TouchListener::*callback, Touch& touch) {
    for (const auto& listener : claimants) {
        tell({listener}, callback, touch);
        // A claimant that has stopped listening no longer keeps the touch from those after it.
        if (listener->swallows && listener->isListening())
            return;
    }
}

} // namespace

Input& Input::get() {
    return immortal<Input>();
}

void Input::addListener(Listener* listener, int priority) {
    // Priority 0 is refused because the sign decides whether a listener comes before or after
    // those of the nodes.
    if (!log::check(listener && !listener->isRegistered() && priority != 0,
                    "a listener is added once, with a priority other than 0"))
        return;
    listener->priority_ = priority;
    // Goes in front of the first higher priority, so equals keep the order in which they were
    // added: a new 1 among -1, 1 and 3 lands before the 3.
    const auto later = std::find_if(fixedListeners_.begin(), fixedListeners_.end(),
                                    [&](const auto& other) { return other->priority_ > priority; });
    fixedListeners_.emplace(later, listener);
}

void Input::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The touches are still told of their cancelling, as `finish` does not ask whether input is
    // accepted.
    if (!enabled)
        cancelTouches();
}

void Input::touch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        begin(id, location);
    } else if (phase == TouchPhase::Moved) {
        const Contact contact{id, location};
        touchesMoved({&contact, 1});
    } else {
        finish(phase, id, location);
    }
}

void Input::touchesMoved(std::span<const Contact> contacts) {
    // Moves all fingers before telling anyone, so a listener that compares two touches sees both
    // at their new places.
    for (const auto& finger : fingers_) {
        const auto moved = std::find_if(contacts.begin(), contacts.end(), [&](const Contact& contact) {
            return contact.id == finger.touch->id();
        });
        finger.touch->moveTo(moved != contacts.end() ? moved->location : finger.touch->location());
    }
    bool watched = false;
    for (const Contact& contact : contacts) {
        // Looked up anew for every contact, since a listener told earlier in this loop may have
        // ended the touch. The copy below keeps the finger's touch and claimants alive during the
        // calls.
        if (const Finger* found = findFinger(contact.id)) {
            const Finger finger = *found;
            tellUntilSwallowed(finger.claimants, &TouchListener::onMoved, *finger.touch);
            watched = watched || !finger.watchers.empty();
        }
    }
    // Watchers hear once for the whole batch, after the claimants.
    if (watched)
        tellWatchersOfMove();
}

void Input::keyReleased(Key key) {
    if (accepts())
        tell(listenersInOrder<KeyListener>(), &KeyListener::onReleased, key);
}

void Input::cancelTouches() {
    // `finish` removes the finger before it tells anyone, so the list shrinks each time round.
    // Taking the front anew also copes with callbacks that end other touches.
    while (!fingers_.empty()) {
        const Touch& touch = *fingers_.front().touch;
        finish(TouchPhase::Cancelled, touch.id(), touch.location());
    }
}

template <class Kind>
RefVector<Kind> Input::listenersInOrder() const {
    // Holds references, so a listener removed by a callback lives until the round is over.
    RefVector<Kind> found;
    const auto take = [&](Listener* listener) {
        if (auto* kind = dynamic_cast<Kind*>(listener))
            found.emplace_back(kind);
    };
    auto fixed = fixedListeners_.begin();
    for (; fixed != fixedListeners_.end() && (*fixed)->priority_ < 0; ++fixed)
        take(*fixed);
    for (const Node* node : listeningNodesTopFirst())
        std::for_each(node->listeners().begin(), node->listeners().end(), take);
    std::for_each(fixed, fixedListeners_.end(), take);
    return found;
}

Input::Finger* Input::findFinger(int id) {
    const auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                     [id](const Finger& each) { return each.touch->id() == id; });
    return finger == fingers_.end() ? nullptr : &*finger;
}

void Input::begin(int id, Vec2 location) {
    // An id that is still down is cancelled first, which keeps ids unique among the fingers.
    if (const Finger* stale = findFinger(id))
        finish(TouchPhase::Cancelled, id, stale->touch->location());
    if (!accepts())
        return;

    Finger finger{makeRef<Touch>(id, location), {}, {}};
    bool swallowed = false;
    for (const auto& listener : listenersInOrder<TouchListener>()) {
        // Returning true from `onBegan` claims the touch. A listener that declines hears no more
        // of it, and once a claimant swallows it the rest are not asked.
        if (swallowed || !listener->isListening() || !listener->onBegan || !listener->onBegan(*finger.touch))
            continue;
        finger.claimants.push_back(listener);
        swallowed = listener->swallows;
    }
    // A swallowed touch gets no watchers, so multi-touch listeners do not hear of it at all.
    if (!swallowed)
        finger.watchers = listenersInOrder<MultiTouchListener>();
    fingers_.push_back(finger);
    tell(finger.watchers, &MultiTouchListener::onBegan, std::vector{finger.touch.get()});
    // A callback may have paused the game or disabled input before this finger was in the list,
    // where `cancelTouches` could not find it.
    if (!accepts())
        cancelTouches();
}

void Input::finish(TouchPhase phase, int id, Vec2 location) {
    const Finger* found = findFinger(id);
    if (!found)
        return;
    // Copied and taken off the list before any callback, so a nested `cancelTouches` cannot finish
    // the same touch again.
    const Finger finger = *found;
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));
    finger.touch->moveTo(location);

    const bool ended = phase == TouchPhase::Ended;
    // Swallowing limits who hears of an end, but a cancellation goes to every claimant still
    // listening, so all can drop what they began.
    if (ended)
        tellUntilSwallowed(finger.claimants, &TouchListener::onEnded, *finger.touch);
    else
        tell(finger.claimants, &TouchListener::onCancelled, *finger.touch);
    tell(finger.watchers, ended ? &MultiTouchListener::onEnded : &MultiTouchListener::onCancelled,
         std::vector{finger.touch.get()});
}

void Input::tellWatchersOfMove() {
    const std::vector<Finger> fingers = fingers_;
    for (const auto& listener : listenersInOrder<MultiTouchListener>()) {
        std::vector<Touch*> touches;
        // Collects every touch this listener watches, even one that stayed still: with two fingers
        // down and one moving it gets both in a single call. A listener added after a touch began
        // is not among its watchers.
        for (const Finger& finger : fingers)
            if (std::count(finger.watchers.begin(), finger.watchers.end(), listener.get()) > 0)
                touches.push_back(finger.touch);
        if (!touches.empty())
            tell({listener}, &MultiTouchListener::onMoved, touches);
    }
}

bool Input::accepts() const {
    return enabled_ && !Director::get().isPaused();
}

} // namespace engine
