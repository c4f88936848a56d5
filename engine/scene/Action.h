// A change to a node over time. "scene/Actions.h" builds the usual ones.
#pragma once

#include "core/Ref.h"

namespace engine {

class Node;

/// An action keeps its own progress, so it runs on one node at a time.
class Action : public Ref {
public:
    explicit Action(float seconds) : duration_(seconds) {}

    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Reads the node's starting state, before the first `apply` of every run.
    virtual void begin(Node& /*node*/) {}
    /// Shows the state at `progress`, which ends at exactly 1. An easing may carry it outside 0..1 on the
    /// way.
    virtual void apply(Node& node, float progress) = 0;
    /// The action was stopped before its end.
    virtual void interrupt(Node& /*node*/) {}

    /// For the node that runs it: makes the next step the first.
    virtual void rewind();
    /// For the node that runs it: advances, and says whether the action is over.
    virtual bool step(Node& node, float seconds);

    /// How far the last step went past the end.
    float overshoot() const { return static_cast<float>(elapsed_ - duration_); }

private:
    float duration_;
    double elapsed_ = 0;
    int tag_ = -1;
    bool begun_ = false;
};

using ActionPtr = RefPtr<Action>;

} // namespace engine
