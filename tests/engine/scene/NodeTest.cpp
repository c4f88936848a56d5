/*
 * Exercises nodes on a running scene: coordinates, lifetime, timers, actions and work posted from
 * threads. The fixture puts one node on the stage, and tests advance time by whole frames or
 * seconds before they look at positions and counters. Callbacks that remove their own owners get
 * particular attention.
 */
#include "scene/Node.h"

#include "core/Notifications.h"
#include "scene/Actions.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "support/Support.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class NodeTest : public testing::Test {
protected:
    NodeTest() { scene->addChild(node); }

    Scene* scene = runEmptyScene();
    // The fixture's own reference keeps the node alive while a test takes it off the scene and
    // adds it again.
    RefPtr<Node> node = Node::create();
};

TEST_F(NodeTest, ConvertsPointsThroughAnchorScaleAndClockwiseRotation) {
    node->setContentSize({100, 50});
    node->setAnchor(kAnchorMiddle);
    node->setPosition({300, 200});
    node->setScale(2);
    node->setRotation(90);
    Node* child = Node::create();
    child->setPosition({100, 25});
    node->addChild(child);

    // The child is (50, 0) from the anchor at (50, 25). Scaling gives (100, 0), a clockwise
    // quarter turn (0, -100), and adding (300, 200) gives (300, 100).
    EXPECT_POINT(child->toWorld({}), 300, 100);
    EXPECT_POINT(child->toLocal({320, 100}), 0, 10);
    // The 200x100 box becomes 100x200 after the turn, centred on (300, 200).
    EXPECT_POINT(node->boundingBox().origin, 250, 100);

    scene->setScale(0.5f);
    EXPECT_POINT(scene->toWorld({}), 240, 160)
        << "a scene is placed by its corner and scales about its middle";
}

TEST_F(NodeTest, LivesToTheEndOfTheFrameUnlessTaken) {
    const RefPtr<Node> loose = Node::create();
    // One reference is `loose`; the other is held until the frame ends. A node nobody takes would
    // go with it.
    EXPECT_EQ(loose->referenceCount(), 2);
    runFrames(1);
    EXPECT_EQ(loose->referenceCount(), 1);
    EXPECT_EQ(node->referenceCount(), 2);
}

TEST_F(NodeTest, MayRemoveItsParentInItsOwnCallbacks) {
    int calls = 0;
    // Three ways to get a callback from a node: an action, a timer and a notification. Each must
    // survive removal of the node's parent from inside.
    const std::function<void(Node*, std::function<void()>)> ways[] = {
        [](Node* child, auto close) { child->runAction(forever(sequence(call(close), delay(0.01f)))); },
        [](Node* child, auto close) { child->schedule("close", 0, close); },
        [](Node* child, auto close) { child->observe("close", close); },
    };
    for (const auto& arm : ways) {
        Node* popup = Node::create();
        Node* child = Node::create();
        scene->addChild(popup, 0, 7);
        popup->addChild(child);
        arm(child, [&calls, popup, child] {
            popup->removeFromParent();
            // The child must still be readable and attached to the popup after the removal. A lost
            // parent adds 100, and a repeated call also spoils the total of 3.
            calls += child->parent() == popup ? 1 : 100;
        });
        for (int i = 0; i < 3; ++i) {
            runFrames(1);
            Notifications::get().post("close");
            runFrames(1);
        }
        EXPECT_FALSE(scene->childByTag(7));
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(NodeTest, ActionsAndTimersWaitForTheStageAndEndWithRemoval) {
    int ticks = 0;
    // Off the stage, two seconds pass without effect. Then half a second on it gives half of 60
    // and two ticks of 0.25. Removal ends both for good, so adding the node again revives neither.
    node->detach();
    node->runAction(moveTo(1, {60, 0}));
    node->schedule("tick", 0.25f, [&] { ++ticks; });
    runSeconds(2);
    EXPECT_POINT(node->position(), 0, 0);

    scene->addChild(node);
    runSeconds(0.5f);
    node->removeFromParent();
    scene->addChild(node);
    runSeconds(2);
    EXPECT_POINT(node->position(), 30, 0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, SchedulingAKeyAgainChangesItsIntervalOnly) {
    int first = 0, second = 0;
    node->schedule("key", 1, [&] { ++first; });
    // The key keeps its first callback and takes only the new interval: ten calls in a second,
    // none to `second`.
    node->schedule("key", 0.1f, [&] { ++second; });
    runSeconds(1);
    node->setTimersPaused(true);
    runSeconds(1);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST_F(NodeTest, AOneShotTimerCanSetItselfAgain) {
    int rounds = 0;
    std::function<void()> round = [&] {
        // The timer sets its own key again while its callback is running, so finishing the old
        // shot must not erase the new one.
        if (++rounds < 3)
            node->scheduleOnce("round", 0.5f, round);
    };
    node->scheduleOnce("round", 0.5f, round);
    runSeconds(5);
    EXPECT_EQ(rounds, 3);
}

TEST_F(NodeTest, ASequenceLosesNoTimeBetweenItsSteps) {
    std::vector<int> frames;
    int frame = 0;
    const auto mark = [&] { return call([&] { frames.push_back(frame); }); };
    node->runAction(
        sequence(mark(), repeat(3, sequence(moveBy(0.11f, {10, 0}), mark())), delay(0.67f), mark()));
    for (frame = 1; frame < 100; ++frame)
        runFrames(1);
    // At 60 frames a second, 0.11 s is 6.6 frames, so the moves end at 6.6, 13.2 and 19.8 and are
    // seen in frames 7, 14 and 20. Starting each step afresh on a frame would give 21 for the
    // third.
    EXPECT_THAT(frames, ElementsAre(1, 7, 14, 20, 60));
    EXPECT_POINT(node->position(), 30, 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(NodeTest, EasedActionsOvershootAndStillEndExactly) {
    // From 350 to 10 the shorter way is 20 degrees forward through zero, not 340 back.
    node->setRotation(350);
    node->runAction(
        ease(easing::elasticOut, together(moveTo(0.5f, {100, 0}), fadeOut(0.25f), rotateTo(0.5f, 10))));
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        furthest = std::max(furthest, node->position().x);
        EXPECT_LT(std::abs(node->rotation()), 20) << "it turns the shorter way";
    }
    EXPECT_GT(furthest, 120);
    // Thirty frames are the full half second. Equality is exact, so the last step must set the
    // target itself.
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(node->opacity(), 0);
}

TEST(Easing, CurvesRunWithoutJumpsFromZeroToOne) {
    using namespace easing;
    for (const Curve& curve : std::vector<Curve>{sineIn, sineOut, sineInOut, backIn, backOut, backInOut,
                                                 bounceOut, elasticOut, rateOut(2)}) {
        EXPECT_NEAR(curve(0), 0, 0.002);
        EXPECT_NEAR(curve(1), 1, 0.002);
        // An even climb changes by 0.001 a step; 0.02 leaves room for steep stretches but catches
        // a break in a curve.
        for (int i = 1; i < 1000; ++i)
            ASSERT_NEAR(curve(i / 1000.f), curve((i + 1) / 1000.f), 0.02);
    }
}

TEST_F(NodeTest, WorkFromAnotherThreadRunsOnThisOneWithTheNextFrame) {
    std::thread::id ranOn;
    // Joining first guarantees that the work is queued, so the empty id below proves it waits for
    // a frame.
    std::thread([&] { Scheduler::get().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id{});
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
