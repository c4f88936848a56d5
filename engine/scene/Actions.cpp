/*
 * Builds the actions from a few private classes: tweens change a value over time, instants run an
 * effect, a timeline plays others by start time, and wrappers bend or repeat one. A builder only
 * records what is wanted; the node is read in `begin`, so an action can be made early and run
 * again from a new starting state. Timelines and easings drive their inner actions through `begin`
 * and `apply` with a progress of their own, whereas `Forever` uses the inner action's `step` and
 * `rewind`.
 */
#include "scene/Actions.h"

#include "core/Log.h"
#include "scene/Node.h"
#include "scene/Task.h"

#include <algorithm>

namespace engine {
namespace {

using Apply = std::function<void(Node&, float progress)>;

/// Any single change: `prepare` looks at the node as the run begins and returns what to do at each step.
class Tween final : public Action {
public:
    Tween(float seconds, std::function<Apply(const Node&)> prepare)
        : Action(seconds), prepare_(std::move(prepare)) {}

    // Prepares afresh on every run, which is what lets a repeated tween start from where the last
    // run left the node.
    void begin(Node& node) override { apply_ = prepare_(node); }
    void apply(Node& node, float progress) override { apply_(node, progress); }

private:
    std::function<Apply(const Node&)> prepare_;
    Apply apply_;
};

class Instant final : public Action {
public:
    Instant(float seconds, std::function<void(Node&)> effect) : Action(seconds), effect_(std::move(effect)) {}

    // With a length of 0 the first step is also the last, so the effect runs once. The only
    // instant with a length is `delay`, which has no effect to run.
    void apply(Node& node, float /*progress*/) override {
        if (effect_)
            effect_(node);
    }

private:
    std::function<void(Node&)> effect_;
};

/// Plays actions from given start times: back to back for a sequence, all from 0 for `together`.
class Timeline final : public Action {
public:
    struct Entry {
        ActionPtr action;
        float start = 0;
        bool begun = false;
        bool over = false;
    };

    Timeline(float seconds, std::vector<Entry> entries) : Action(seconds), entries_(std::move(entries)) {}

    void begin(Node& /*node*/) override {
        // Only the flags need clearing, because `apply` calls `begin` on an entry when its turn
        // comes.
        for (auto& entry : entries_)
            entry.begun = entry.over = false;
    }

    void apply(Node& node, float progress) override {
        // An easing may send a progress below 0, which counts as the start. Above 1 is let
        // through, so that the last action can overshoot too.
        const double now = std::max(progress, 0.f) * duration();
        for (auto& entry : entries_) {
            const float length = entry.action->duration();
            const double elapsed = now - entry.start;
            // What lasts to the end stays open for an easing that overshoots and comes back.
            const bool lastsToEnd = length > 0 && entry.start + length + kTimeSlack >= duration();
            // At progress 1 the start times no longer matter: whatever is not over yet is played
            // to its end, in order.
            if (entry.over || (progress != 1 && elapsed + kTimeSlack < 0))
                continue;
            // Begun only now, so that a step reads the node as the steps before it left it.
            if (!std::exchange(entry.begun, true))
                entry.action->begin(node);
            // In a sequence of 1 and 2 seconds, progress 0.5 is second 1.5: the first entry is
            // over and gets 1, the second gets 0.5 / 2 = 0.25. An entry of length 0 is over as
            // soon as it is due, so the next line does not divide by 0.
            entry.over = progress == 1 || (!lastsToEnd && elapsed + kTimeSlack >= length);
            entry.action->apply(node, entry.over ? 1.f : static_cast<float>(std::max(elapsed, 0.0) / length));
            // Keeps later steps waiting while this one is open. Take a 1-second move followed by a
            // call: an easing that overshoots to 1.1 is past the call's start at second 1, but the
            // move is still to come back. Parts of `together` share one start, so none holds up
            // another.
            if (!entry.over && isFollowed(entry))
                break;
        }
    }

    void interrupt(Node& node) override {
        for (const auto& entry : entries_)
            if (entry.begun && !entry.over)
                entry.action->interrupt(node);
    }

private:
    bool isFollowed(const Entry& entry) const { return entries_.back().start > entry.start; }

    std::vector<Entry> entries_;
};

/// The base of actions that play another one in some altered way.
class Wrapper : public Action {
public:
    // The base is initialised before the member, so `inner` still holds the action when its
    // duration is read.
    explicit Wrapper(ActionPtr inner) : Action(inner->duration()), inner_(std::move(inner)) {}

    void begin(Node& node) override { inner_->begin(node); }
    void interrupt(Node& node) override { inner_->interrupt(node); }

protected:
    ActionPtr inner_;
};

class Eased final : public Wrapper {
public:
    Eased(easing::Curve curve, ActionPtr inner) : Wrapper(std::move(inner)), curve_(std::move(curve)) {}

    void apply(Node& node, float progress) override {
        // Passes an exact 1 at the end, whatever the curve gives: `elasticOut(1)` is about 1.0005,
        // and a timeline inside waits for exactly 1 to finish.
        inner_->apply(node, progress == 1 ? 1 : curve_(progress));
    }

private:
    easing::Curve curve_;
};

class Forever final : public Wrapper {
public:
    using Wrapper::Wrapper;

    void rewind() override { inner_->rewind(); }

    bool step(Node& node, float seconds) override {
        // Time past the end of a run goes to the next one: if a 1-second action is stepped to
        // 1.05, the next step gets 0.05 more. The clamp drops the small negative overshoot that
        // `kTimeSlack` allows, and carries at most one whole run. Rewinding makes the next step
        // call `begin` again.
        if (inner_->step(node, seconds + std::exchange(carried_, 0))) {
            carried_ = std::clamp(inner_->overshoot(), 0.f, inner_->duration());
            inner_->rewind();
        }
        return false;
    }

    void apply(Node& /*node*/, float /*progress*/) override {
        log::check(false, "an endless action cannot be part of another action");
    }

private:
    float carried_ = 0;
};

template <class Prepare>
ActionPtr tween(float seconds, Prepare prepare) {
    return makeRef<Tween>(seconds, prepare);
}

ActionPtr instant(std::function<void(Node&)> effect) {
    return makeRef<Instant>(0.f, std::move(effect));
}

float arcs(float progress, float height, int jumps) {
    // Every jump is a parabola over its own phase. With 2 jumps, progress 0.25 gives phase 0.5 and
    // 4 * height * 0.25, the full height; progress 1 gives phase 0, back on the ground. With 0
    // jumps the result stays 0.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return 4 * height * phase * (1 - phase);
}

Apply scaling(Vec2 from, Vec2 to) {
    return [=](Node& node, float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Apply turning(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(mix(from, to, t)); };
}

Color blend(Color from, Color to, float t) {
    return mix(ColorF::from(from), ColorF::from(to), t).toBytes();
}

} // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    // Without height or jumps the arcs vanish and a straight line is left.
    return jumpTo(seconds, position, 0, 0);
}

ActionPtr moveBy(float seconds, Vec2 distance) {
    return jumpBy(seconds, distance, 0, 0);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](const Node& start) {
        return [=, from = start.position()](Node& node, float t) {
            // Counts from the start to a fixed goal, so it overwrites what anything else does to
            // the position meanwhile, unlike `jumpBy`.
            node.setPosition(mix(from, position, t) + Vec2{0, arcs(t, height, jumps)});
        };
    });
}

ActionPtr jumpBy(float seconds, Vec2 distance, float height, int jumps) {
    return tween(seconds, [=](const Node& start) {
        return [=, from = start.position(), last = start.position()](Node& node, float t) mutable {
            // Whatever else has moved the node since the last step adds to this move.
            from += node.position() - last;
            // `last` is where this action put the node. Say it moves by 100 from 0 and stands at
            // 50 halfway: if something pushes the node to 60, `from` becomes 10 and the move ends
            // at 110.
            last = from + distance * t + Vec2{0, arcs(t, height, jumps)};
            node.setPosition(last);
        };
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](const Node& start) { return scaling(start.scale(), {x, y}); });
}

ActionPtr scaleBy(float seconds, float factor) {
    // Multiplies the scale found at the start of the run, so repeating a factor of 2 twice takes 1
    // to 4.
    return tween(seconds, [=](const Node& start) { return scaling(start.scale(), start.scale() * factor); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](const Node& start) {
        // The remainder lies within -180..180 and shifts the start by whole turns. From 350 to 10
        // it is -20, so the node turns from -10 to 10 rather than back through 340 degrees.
        return turning(degrees + std::remainder(start.rotation() - degrees, 360.f), degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds,
                 [=](const Node& start) { return turning(start.rotation(), start.rotation() + degrees); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](const Node& start) {
        return [=, from = start.color()](Node& node, float t) {
            // Only the blended alpha is used, so the black in the target does not tint the node.
            node.setOpacity(blend(from, {0, 0, 0, opacity}, t).a);
        };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, [=](const Node& start) {
        return [=, from = start.color()](Node& node, float t) { node.setColor(blend(from, color, t)); };
    });
}

ActionPtr delay(float seconds) {
    return makeRef<Instant>(seconds, nullptr);
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequenceOf(std::vector<ActionPtr> steps) {
    std::vector<Timeline::Entry> entries;
    float end = 0;
    for (auto& step : steps) {
        // The old end becomes this step's start: lengths 0.5, 2 and 0 start at 0, 0.5 and 2.5, and
        // the whole lasts 2.5. The duration is read before the step is moved away below.
        const float start = std::exchange(end, end + step->duration());
        entries.push_back({std::move(step), start});
    }
    return makeRef<Timeline>(end, std::move(entries));
}

ActionPtr togetherOf(std::vector<ActionPtr> parts) {
    std::vector<Timeline::Entry> entries;
    float end = 0;
    for (auto& part : parts) {
        end = std::max(end, part->duration());
        entries.push_back({std::move(part)});
    }
    return makeRef<Timeline>(end, std::move(entries));
}

ActionPtr repeat(int times, const ActionPtr& action) {
    // All entries share one action object. That works because a sequence finishes one entry before
    // it begins the next. A count of 0 or less gives an empty sequence, which ends at once.
    return sequenceOf(std::vector<ActionPtr>(std::max(times, 0), action));
}

ActionPtr forever(ActionPtr action) {
    return makeRef<Forever>(std::move(action));
}

ActionPtr ease(easing::Curve curve, ActionPtr action) {
    return makeRef<Eased>(std::move(curve), std::move(action));
}

} // namespace engine
