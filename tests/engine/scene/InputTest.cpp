/*
 * Checks who hears a touch or key, and in what order, by letting listeners append letters to one
 * string that is compared at the end. Nodes are stacked by z under an empty scene and touched at
 * one point, so the string shows order, swallowing, removal and cancelling together. The last test
 * collects finger movements instead.
 */
#include "scene/Input.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "support/Support.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;

namespace {

class InputTest : public testing::Test {
protected:
    /// Adds its name to `heard` when a touch begins; with '.' when it ends, with '!' when it is cancelled.
    TouchListener* recorder(char name) {
        auto* listener = TouchListener::create();
        // The comma expression returns true, which claims the touch; the listener's end or cancel
        // callback depends on that claim.
        listener->onBegan = [=, this](Touch&) { return heard += name, true; };
        listener->onEnded = [=, this](Touch&) { heard += {name, '.'}; };
        listener->onCancelled = [=, this](Touch&) { heard += {name, '!'}; };
        return listener;
    }

    static Node* listeningChild(Node* parent, int z, TouchListener* listener) {
        Node* node = Node::create();
        node->addListener(listener);
        parent->addChild(node, z);
        return node;
    }

    Scene* scene = runEmptyScene();
    std::string heard;
};

TEST_F(InputTest, AsksByFixedPriorityAndFromTheTopMostNodeDown) {
    Input::get().addListener(recorder('h'), 1);
    Input::get().addListener(recorder('a'), -1);
    // Global z outweighs the local z of 9, so 'g' comes after the whole ordinary tree. Fixed
    // priorities enclose the nodes: -1 is asked first, 1 last.
    listeningChild(scene, 9, recorder('g'))->setGlobalZ(-1);
    Node* parent = listeningChild(scene, 1, recorder('d'));
    // An invisible node is still asked; hiding does not silence its listener.
    listeningChild(scene, 0, recorder('f'))->setVisible(false);
    listeningChild(parent, -1, recorder('e'));
    listeningChild(parent, 0, recorder('c'));
    // Shares z 1 with 'd' but was added later, so it lies on top and is asked first.
    listeningChild(scene, 1, recorder('b'));

    touchDown({5, 5});
    EXPECT_EQ(heard, "abcdefgh");
}

TEST_F(InputTest, ASwallowedTouchReachesNobodyBelowButAnEarlierOneStaysWithItsOwner) {
    auto* everything = MultiTouchListener::create();
    everything->onBegan = [&](const auto&) { heard += '*'; };
    scene->addListener(everything);
    listeningChild(scene, 0, recorder('b'));
    touchDown({5, 5});

    auto* top = recorder('a');
    top->swallows = true;
    listeningChild(scene, 1, top);
    // The finger went down before `top` existed, so 'b' gets the end. Only the next tap goes to
    // 'a', which keeps it from both others.
    touchUp();
    tap({5, 5});
    EXPECT_EQ(heard, "b*b.aa.");
}

TEST_F(InputTest, ListenersAndNodesRemovedInACallbackHearNothingMore) {
    auto* fixed = recorder('c');
    Input::get().addListener(fixed, 1);
    Node* below = listeningChild(scene, 0, recorder('b'));
    auto* remover = recorder('a');
    Node* top = listeningChild(scene, 1, remover);
    // Replaces the recording callback. Returning true claims the touch, so an 'a.' would appear if
    // the removed node still heard the end.
    remover->onBegan = [=](Touch&) {
        fixed->remove();
        below->removeFromParent();
        top->removeFromParent();
        return true;
    };
    tap({5, 5});
    tap({5, 5});
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, PausingCancelsTouchesAndStopsKeys) {
    listeningChild(scene, 0, recorder('a'));
    scene->addListener(KeyListener::create([&](Key) { heard += 'k'; }));
    touchDown({5, 5});
    Director::get().pause();
    Input::get().keyReleased(Key::Back);
    Director::get().resume();
    // The touch was already cancelled by the pause, so lifting the finger adds no '.'. The key
    // released during the pause is dropped, not delivered later.
    touchUp();
    Input::get().keyReleased(Key::Back);
    EXPECT_EQ(heard, "aa!k");
}

TEST_F(InputTest, AnAllAtOnceListenerGetsEveryFingerWithEachMove) {
    std::vector<Vec2> deltas;
    auto* pinch = MultiTouchListener::create();
    pinch->onMoved = [&](const std::vector<Touch*>& touches) {
        for (const Touch* touch : touches)
            deltas.push_back(touch->delta());
    };
    scene->addListener(pinch);
    Input::get().touch(TouchPhase::Began, 0, {10, 10});
    Input::get().touch(TouchPhase::Moved, 0, {13, 10});
    Input::get().touch(TouchPhase::Began, 1, {50, 10});
    Input::get().touch(TouchPhase::Moved, 1, {50, 17});
    // The second move reports both fingers; the resting one has a delta of zero, not its old {3,
    // 0}.
    EXPECT_THAT(deltas, testing::ElementsAre(Vec2{3, 0}, Vec2{0, 0}, Vec2{0, 7}));
}

} // namespace
