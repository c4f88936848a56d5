// Work that a node does as time passes: a running action, its per-frame update, or a timer.
#pragma once

#include "core/Ref.h"

namespace engine {

class Node;

/// Sums of frame times fall just short of round figures; this close counts as having arrived.
inline constexpr double kTimeSlack = 1e-4;

/// Made and ended by its node, advanced by the scheduler.
class Task : public Ref {
public:
    /// The order within a frame.
    enum class Phase { Action, Update, Timer };

    Task(Node& owner, Phase phase) : owner_(&owner), phase_(phase) {}

    /// Null once the task has ended.
    Node* owner() const { return owner_; }
    Phase phase() const { return phase_; }
    void end() { owner_ = nullptr; }

    virtual void advance(Node& owner, float seconds) = 0;

private:
    Node* owner_;
    Phase phase_;
};

} // namespace engine
