// An element of the scene graph: a transform, children, and the actions, timers and listeners that it owns.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

#include <functional>
#include <string_view>

namespace engine {

class Action;
class Listener;
class Renderer;
class Task;

inline constexpr int kNoTag = -1;

/// Any callback may remove the node, its parent or a listener: a removed node lives to the end of the frame.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    /// The second phase of creation (see createAndInit), where a subclass builds its children.
    virtual bool init() { return true; }

    // ---- Placement. Rotation is in degrees, clockwise; the anchor is in fractions of the content size.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the position places the lower left corner; the node still turns and scales about its anchor.
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }
    bool ignoresAnchor() const { return ignoresAnchor_; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    float rotation() const { return rotation_.x; }
    void setRotation(float degrees) { rotation_ = {degrees, degrees}; }
    /// Skews the node by turning its axes apart: `x` leans the vertical axis, `y` the horizontal one.
    void setRotationSkew(float x, float y) { rotation_ = {x, y}; }
    /// Sets position, scale and skew so that the space round the anchor maps to the parent's by `transform`.
    void setTransform(const Affine& transform);

    virtual Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform() * local; }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse() * world; }
    /// The content rectangle in the node's own space.
    virtual Rect localBounds() const { return {Vec2{}, contentSize_}; }
    /// The box round the content rectangle, in the parent's space.
    Rect boundingBox() const { return toParentTransform().boundsOf(localBounds()); }

    // ---- Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    Color color() const { return color_; }
    /// Sets red, green and blue, and leaves the opacity.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    std::uint8_t opacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    /// When set, the children are tinted and faded with this node. Only widgets start that way.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    /// Colour and opacity to draw with, after those of cascading ancestors.
    Color displayedColor() const;

    /// Children draw by local z, then in order of adding; a negative z draws before the parent.
    int localZ() const { return localZ_; }
    void setLocalZ(int z);
    /// Sorts this node, not its children, across the whole frame, and outranks local z.
    float globalZ() const { return globalZ_; }
    virtual void setGlobalZ(float z) { globalZ_ = z; }

    // ---- The tree

    /// A null child, as from a file that did not load, is skipped.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// Takes the node out and ends its actions and timers, and those of all below it.
    void removeFromParent();
    /// Takes the node out; its actions and timers wait until it is added again.
    void detach();
    /// Removes the first child with that tag, if there is one.
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it to add or remove children while going through.
    const RefVector<Node>& children() const { return children_; }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Ref* userObject() const { return userObject_; }
    void setUserObject(Ref* object) { userObject_ = object; }

    // ---- Life on the stage. An override calls its base.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// The scene's transition is over; at once after onEnter when there is none.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers of this node and of all below it. The per-frame update stays.
    void stopEverything();

    // ---- Time. Actions, timers and updates wait until the node is running.

    /// Actions are built with the functions of "scene/Actions.h".
    void runAction(const RefPtr<Action>& action);
    void runAction(const RefPtr<Action>& action, int tag);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    /// Short for running a delay and then a call.
    void runAfter(float seconds, std::function<void()> callback);

    static constexpr int kForever = -1;
    /// Calls back every `interval` seconds (0: every frame), `times` times in all. When the key is scheduled
    /// already, only its interval changes.
    void schedule(std::string_view key, float interval, std::function<void()> callback, int times = kForever);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Has `update` called every frame, after all actions and in the order in which nodes asked for it.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Holds this node's actions, timers, update and listeners; its children go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    /// Holds only the timers.
    void setTimersPaused(bool paused) { timersPaused_ = paused; }
    bool areTimersPaused() const { return timersPaused_; }

    // ---- Input and notifications

    /// The listener is asked by this node's place in the drawing order while the node is running.
    void addListener(Listener* listener);
    const RefVector<Listener>& listeners() const { return listeners_; }

    /// Observes a notification until the node is destroyed or told to stop.
    void observe(std::string_view name, std::function<void()> callback);
    void stopObserving();

    // ---- Drawing

    /// Draws the node and its children, unless it is hidden.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

protected:
    /// The node that takes the children given to addChild; a scroll view names its inner container.
    virtual Node* childHolder() { return this; }
    /// Adds a child to this very node.
    void attachChild(Node* child);
    /// The part of `visit` that follows the transform: children below, the node, children above.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld);

private:
    friend class Listener;

    void insertSorted(const RefPtr<Node>& child);
    void startTask(const RefPtr<Task>& task);
    template <class Kind, class Predicate>
    Kind* findTask(Predicate matches) const;
    template <class Kind, class Predicate>
    void endTasks(Predicate matches);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Size contentSize_;
    Color color_;
    int localZ_ = 0;
    float globalZ_ = 0;
    int tag_ = kNoTag;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool entryFinished_ = false;
    bool paused_ = false;
    bool timersPaused_ = false;

    Node* parent_ = nullptr;
    RefVector<Node> children_;
    RefVector<Task> tasks_;
    RefVector<Listener> listeners_;
    RefPtr<Ref> userObject_;
};

} // namespace engine
