/*
 * Follows scenes through the Director by means of Witness nodes, which append each step of their
 * life to one shared list. A scene passed to replaceScene() is taken up when the next frame runs,
 * so the tests run a frame before looking at the list. The last test drives update() itself to
 * control the time passed.
 */
#include "scene/Director.h"

#include "scene/Actions.h"
#include "scene/Input.h"
#include "scene/Transition.h"
#include "support/Support.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

// One list for all witnesses, so that the order between different scenes can be checked too.
std::vector<std::string> events;

struct Witness final : Node {
    explicit Witness(std::string who) : name(std::move(who)) {}
    ~Witness() override { events.push_back(name + " gone"); }

    void onEnter() override {
        // The base class goes first, so a name is recorded only once its work for this step is
        // done.
        Node::onEnter();
        events.push_back(name + " enters");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        events.push_back(name + " ready");
    }
    void onExit() override {
        Node::onExit();
        events.push_back(name + " exits");
    }

    std::string name;
};

Scene* sceneOf(const char* name) {
    return Scene::createWith(makeForFrame<Witness>(name));
}

Transition* startTransitionTo(const char* name) {
    auto* transition = createAndInit<Transition>(1.f, sceneOf(name));
    Director::get().replaceScene(transition);
    // One frame starts the transition but leaves it far from its end at one second.
    runFrames(1);
    return transition;
}

TEST(Director, ThroughATransitionEachSceneEntersAndExitsOnce) {
    Director::get().replaceScene(sceneOf("old"));
    runFrames(1);
    Transition* transition = startTransitionTo("new");
    // Added in mid transition, this node enters at once but becomes ready only with its scene;
    // "late", added afterwards, gets both steps immediately.
    transition->incoming()->addChild(makeForFrame<Witness>("early"));
    EXPECT_FALSE(Input::get().isEnabled());

    transition->finish();
    runFrames(1);
    Director::get().runningScene()->addChild(makeForFrame<Witness>("late"));
    EXPECT_TRUE(Input::get().isEnabled());
    EXPECT_THAT(events, ElementsAre("old enters", "old ready", "new enters", "early enters", "old exits",
                                    "old gone", "new ready", "early ready", "late enters", "late ready"));
}

TEST(Director, ASceneThatInterruptsATransitionLeavesNothingRunning) {
    startTransitionTo("a");
    Director::get().replaceScene(sceneOf("b"));
    runFrames(1);
    // The interrupted scene is still told that it is ready before it exits, so the two calls stay
    // paired.
    EXPECT_THAT(events, ElementsAre("a enters", "a ready", "a exits", "a gone", "b enters", "b ready"));
    EXPECT_TRUE(Input::get().isEnabled());
}

TEST(Director, TimeSpentBuildingASceneOrPausedIsNotPassedToActions) {
    auto& director = Director::get();
    Scene* scene = Scene::create();
    scene->runAction(moveTo(1, {60, 0}));
    director.replaceScene(scene);
    director.update(3);
    director.update(3);
    director.pause();
    director.update(3);
    director.resume();
    director.update(3);
    // 3 of 60 points in a move of one second means that the four updates of 3 seconds passed on
    // only 0.05 seconds in total. One of them passed on whole would have ended the move at 60.
    EXPECT_POINT(scene->position(), 3, 0);
}

} // namespace
