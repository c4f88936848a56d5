/*
 * Keeps a tree of nodes, carries enter and exit calls down it, and runs each node's actions,
 * timers and update as tasks. Children stay sorted by local z, which drawing relies on. The tasks
 * are shared with the Scheduler; one without an owner has ended, so searches skip it and a later
 * sweep drops it from the node's list. Enter and exit calls may change the tree, so they go
 * through a copy of the child list, after the node's own flags are set.
 */
#include "scene/Node.h"

#include "core/Log.h"
#include "core/Notifications.h"
#include "scene/Actions.h"
#include "scene/Listener.h"
#include "scene/Scheduler.h"
#include "scene/Task.h"

#include <algorithm>

namespace engine {
namespace {

struct ActionTask final : Task {
    ActionTask(Node& owner, ActionPtr toRun) : Task(owner, Phase::Action), action(std::move(toRun)) {}

    void advance(Node& owner, float seconds) override {
        if (action->step(owner, seconds))
            end();
    }

    ActionPtr action;
};

struct UpdateTask final : Task {
    explicit UpdateTask(Node& owner) : Task(owner, Phase::Update) {}

    void advance(Node& owner, float seconds) override { owner.update(seconds); }
};

struct TimerTask final : Task {
    explicit TimerTask(Node& owner) : Task(owner, Phase::Timer) {}

    void advance(Node& owner, float seconds) override {
        if (owner.areTimersPaused())
            return;
        elapsed += seconds;
        if (elapsed + kTimeSlack < interval)
            return;
        // Carries the excess over to keep the pace, but at most one interval of it: with an
        // interval of 1, a frame of 3.5 seconds calls once and keeps 1, so the next frame calls
        // again and the rest is dropped. An interval of 0 keeps nothing.
        elapsed = std::min<double>(elapsed - interval, interval);
        // Ended before the last call, so that the callback can schedule the same key again.
        if (timesLeft != Node::kForever && --timesLeft <= 0)
            end();
        callback();
    }

    std::string key;
    std::function<void()> callback;
    float interval = 0;
    int timesLeft = Node::kForever;
    double elapsed = 0;
};

constexpr auto kAny = [](const Task&) { return true; };

auto hasKey(std::string_view key) {
    return [key](const TimerTask& timer) { return timer.key == key; };
}

} // namespace

Node* Node::create() {
    return createAndInit<Node>();
}

Node::~Node() {
    stopObserving();
    // Tasks, listeners and children may outlive the node, so their pointers to it are cleared.
    for (const auto& task : tasks_)
        task->end();
    for (const auto& listener : listeners_)
        listener->node_ = nullptr;
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// Undoes the matrix that toParentTransform builds: a = 0, b = -2, c = 2, d = 0 gives a scale of 2
// and a rotation of 90 both ways. Scales come out positive, so a mirrored axis returns as a half
// turn of that axis.
void Node::setTransform(const Affine& transform) {
    const auto [a, b, c, d, tx, ty] = transform;
    position_ = {tx, ty};
    scale_ = {std::hypot(a, b), std::hypot(c, d)};
    rotation_ = {toDegrees(std::atan2(c, d)), toDegrees(std::atan2(-b, a))};
}

Affine Node::toParentTransform() const {
    Affine transform = Affine::scaling(scale_.x, scale_.y);
    if (rotation_ != Vec2{}) {
        const float x = toRadians(rotation_.x);
        const float y = toRadians(rotation_.y);
        transform = Affine{std::cos(y), -std::sin(y), std::sin(x), std::cos(x), 0, 0} * transform;
    }
    const Vec2 pivot = contentSize_.pointAt(anchor_);
    // Puts the pivot at the position, or at position plus pivot when the anchor is ignored. A
    // plain node of 100 by 50, anchored at its middle and placed at (200, 100), gets a shift of
    // (150, 75), or (200, 100) when ignoring.
    const Vec2 shift = position_ + ((ignoresAnchor_ ? pivot : Vec2{}) - transform * pivot);
    transform.tx = shift.x;
    transform.ty = shift.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Color Node::displayedColor() const {
    // The chain ends at the first parent that does not cascade, whatever the nodes above it do.
    return parent_ && parent_->cascadesColor_ ? color_ * parent_->displayedColor() : color_;
}

void Node::setLocalZ(int z) {
    localZ_ = z;
    if (!parent_)
        return;
    // Holds the node while it is out of the list. It goes back in behind siblings of equal z, even
    // if its z is unchanged.
    const RefPtr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertSorted(self);
}

void Node::addChild(Node* child) {
    childHolder()->attachChild(child);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z, int tag) {
    // Set before attaching, since the z decides the place. A child that has a parent will be
    // refused, so it is left as it was.
    if (child && !child->parent_) {
        child->localZ_ = z;
        child->tag_ = tag;
    }
    addChild(child);
}

void Node::attachChild(Node* child) {
    if (!child || !log::check(!child->parent_ && child != this, "a node can have only one parent"))
        return;
    child->parent_ = this;
    insertSorted(child);
    if (running_)
        child->onEnter();
    // A child that comes after the parent's entry has finished catches up at once. Its onEnter may
    // have taken it out again, hence the look at running_.
    if (entryFinished_ && child->running_ && !child->entryFinished_)
        child->onEnterTransitionDidFinish();
}

void Node::insertSorted(const RefPtr<Node>& child) {
    // Finds the place after the last equal z, which keeps the order of adding: a new 0 among -1,
    // 0, 0, 2 goes in at index 3.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                                        [](int z, const RefPtr<Node>& other) { return z < other->localZ_; });
    children_.insert(place, child);
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // This also keeps the node alive to the end of the frame, so it can still be used below if the
    // parent held the last reference.
    detach();
    stopEverything();
}

void Node::detach() {
    if (!parent_)
        return;
    keepForFrame(this);
    // Runs while parent_ is still set, so an override can reach the parent.
    if (running_)
        onExit();
    // onExit may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr))
        std::erase(parent->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    // Each removal edits the child list, so the loop needs a copy.
    for (const auto& child : RefVector<Node>(childHolder()->children_))
        child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only, in drawing order. The cast is there because childHolder is
    // not const.
    for (const auto& child : const_cast<Node*>(this)->childHolder()->children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

void Node::onEnter() {
    // Set first, so that a child added by a callback below enters through attachChild; the loop
    // then passes over those already running.
    running_ = true;
    // A child's onEnter may take out this node or a sibling, so both are checked again at each
    // step.
    for (const auto& child : RefVector<Node>(children_))
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Stays false if the node has left the stage in the meantime.
    entryFinished_ = running_;
    for (const auto& child : RefVector<Node>(children_))
        if (child->running_ && !child->entryFinished_)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const auto& child : RefVector<Node>(children_))
        if (child->running_)
            child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit does not enter.
    running_ = entryFinished_ = false;
    for (const auto& child : RefVector<Node>(children_))
        if (child->running_)
            child->onExit();
}

void Node::stopEverything() {
    stopAllActions();
    endTasks<TimerTask>(kAny);
    for (const auto& child : children_)
        child->stopEverything();
}

void Node::startTask(const RefPtr<Task>& task) {
    // The scheduler holds ended tasks until its next pass, so erasing them here destroys no callback in use.
    std::erase_if(tasks_, [](const auto& each) { return !each->owner(); });
    tasks_.push_back(task);
    Scheduler::get().add(task);
}

template <class Kind, class Predicate>
Kind* Node::findTask(Predicate matches) const {
    for (const auto& task : tasks_)
        if (auto* kind = dynamic_cast<Kind*>(task.get()); kind && kind->owner() && matches(*kind))
            return kind;
    return nullptr;
}

template <class Kind, class Predicate>
void Node::endTasks(Predicate matches) {
    // Searches from the start each time, because interrupt may change the task list. The task is
    // ended before that call, so the next search no longer finds it.
    while (Kind* task = findTask<Kind>(matches)) {
        task->end();
        if constexpr (std::is_same_v<Kind, ActionTask>)
            task->action->interrupt(*this);
    }
    std::erase_if(tasks_, [](const auto& each) { return !each->owner(); });
}

void Node::runAction(const ActionPtr& action) {
    if (!action)
        return;
    // An action object that has run before starts over.
    action->rewind();
    startTask(makeRef<ActionTask>(*this, action));
}

void Node::runAction(const ActionPtr& action, int tag) {
    if (action)
        action->setTag(tag);
    runAction(action);
}

void Node::stopActionsByTag(int tag) {
    endTasks<ActionTask>([tag](const ActionTask& task) { return task.action->tag() == tag; });
}

void Node::stopAllActions() {
    endTasks<ActionTask>(kAny);
}

bool Node::hasActions() const {
    return findTask<ActionTask>(kAny) != nullptr;
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    // Being an action, this is cancelled by stopAllActions and is not held by setTimersPaused.
    runAction(sequence(delay(seconds), call(std::move(callback))));
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback, int times) {
    if (auto* running = findTask<TimerTask>(hasKey(key))) {
        // The time already counted stays: after 3 of 5 seconds, a new interval of 2 is due on the
        // next frame. The new callback and count are ignored.
        running->interval = interval;
        return;
    }
    const auto timer = makeRef<TimerTask>(*this);
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->timesLeft = times;
    startTask(timer);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    schedule(key, delay, std::move(callback), 1);
}

void Node::unschedule(std::string_view key) {
    endTasks<TimerTask>(hasKey(key));
}

bool Node::isScheduled(std::string_view key) const {
    return findTask<TimerTask>(hasKey(key)) != nullptr;
}

void Node::scheduleUpdate() {
    // One task is enough: a second would call update twice a frame.
    if (!findTask<UpdateTask>(kAny))
        startTask(makeRef<UpdateTask>(*this));
}

void Node::unscheduleUpdate() {
    endTasks<UpdateTask>(kAny);
}

void Node::addListener(Listener* listener) {
    if (!log::check(listener && !listener->isRegistered(), "a listener is added once"))
        return;
    // A plain pointer, cleared by Listener::remove or by the node's destructor.
    listener->node_ = this;
    listeners_.emplace_back(listener);
}

void Node::observe(std::string_view name, std::function<void()> callback) {
    Notifications::get().observe(this, name, std::move(callback));
}

void Node::stopObserving() {
    Notifications::get().stopObserving(this);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (visible_)
        drawWithChildren(renderer, parentToWorld * toParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    // One iterator serves both loops and relies on the sorting by z: children at -2 and -1 draw
    // first, then the node, then those from 0 up. It walks the live list, so drawing must not add
    // or remove children of this node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

} // namespace engine
