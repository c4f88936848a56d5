// The fixture for tests of the real game, on an offscreen surface and a temporary data directory:
//
//     TEST_F(RoomTest, ...) {
//         launch();
//         Room* room = open<Room>(SceneId::Room);
//         runSeconds(2);
//         tapTag(tag::kMap);
//         finishTransition();
//         EXPECT_TRUE(running<AppMap>());
//     }
#pragma once

#include "framework/ControlManager.h"
#include "scene/Node.h"
#include "support/Support.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
class Image;
class OffscreenSurface;
} // namespace engine

namespace support {

/// A test fails if a file did not load, a statement failed or an assertion was logged.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Starts the game, without a Java host, and runs until the home scene stands. The clock starts at noon
    /// (UTC) on 5 March 2026 and the random numbers are seeded.
    void launch(int width = 960, int height = 640);
    /// Ends the game and starts it again on the same data. Only the saved files carry over the settings and
    /// the database; UserManager and CacheManager keep what the launch does not reset.
    void relaunch();

    /// Makes the scene the running one, without a transition, and returns its layer.
    template <class T>
    T* open(velmira::SceneId id) {
        velmira::ControlManager::getInstance()->cutTo(id);
        runFrames(1);
        return running<T>();
    }
    /// The same for a layer that the test has made.
    template <class T>
    T* open(T* layer) {
        runAlone(layer);
        return layer;
    }

    /// The running scene's layer. Null when it is of another class, and during a transition.
    template <class T>
    static T* running() {
        return dynamic_cast<T*>(runningLayer());
    }
    /// The first child of that class; null if there is none.
    template <class T>
    static T* childOf(const engine::Node& parent) {
        for (const auto& child : parent.children())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }
    /// Waits up to five seconds for a change of scene to be asked for, and then until it is over.
    static void finishTransition();

    /// The top-most visible node with the tag, anywhere in the running scene; null if there is none.
    static engine::Node* findTag(int tag);
    static void tapTag(int tag);
    static void pressBack();
    /// Draws a frame.
    engine::RefPtr<engine::Image> screenshot();

    static void setCoins(int count);
    /// Run a statement on the player's database.
    static int sqlNumber(const std::string& query);
    static int sqlUpdate(const std::string& statement);
    /// How often the effect has been played.
    static int timesPlayed(std::string_view file);

    /// For a test that provokes such failures itself.
    void tolerateFailures() { strict_ = false; }

    TempDir data_;
    LogCapture log_;

private:
    static engine::Node* runningLayer();
    static void runAlone(engine::Node* layer);

    std::unique_ptr<engine::OffscreenSurface> surface_;
    bool strict_ = true;
    int shotsTaken_ = 0;
};

} // namespace support
