/*
 * Runs the real game inside a test through the driver's entry points. The constructor fixes the
 * clock and the random seed and loads the game, launch gives it a surface and waits for its first
 * scene, and TearDown shuts it down and then looks for failures. The helpers in between find nodes
 * by tag, tap them and let frames pass, so they need a launched game.
 */
#include "support/GameTest.h"

#include "Driver.h"
#include "audio/Audio.h"
#include "comm/Db/DbConn.h"
#include "comm/Db/SqlReport.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Settings.h"
#include "framework/Coins.h"
#include "framework/DataManager.h"
#include "graphics/Image.h"
#include "graphics/OffscreenSurface.h"
#include "scene/Director.h"
#include "scene/Transition.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

using namespace velmira;

namespace support {
namespace {

constexpr std::int64_t kLaunchTimeMs = 1'772'712'000'000;
constexpr int kPatienceFrames = 300;

// Searches depth first, from the last child to the first and each child before its parent, so of
// two siblings with the same tag the later one, drawn on top, is found. An invisible node hides
// its whole subtree from the search.
Node* topMostWithTag(Node* node, int tag) {
    if (!node || !node->isVisible())
        return nullptr;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Node* found = topMostWithTag(*child, tag))
            return found;
    }
    return node->tag() == tag ? node : nullptr;
}

} // namespace

GameTest::GameTest() {
    // Clock and seed are set before loading, so whatever the load takes from them is the same in
    // each run.
    wallclock::set(kLaunchTimeMs);
    seedRandom(1);
    driver::load(contentDir(), data_.path());
}

GameTest::~GameTest() = default;

void GameTest::TearDown() {
    // Shutting down first lets failures during the shutdown count as well.
    driver::shutDown();
    if (strict_) {
        EXPECT_THAT(log_.lines(log::Level::BadFile), testing::IsEmpty());
        EXPECT_EQ(sql::failureCount(), 0);
    }
}

void GameTest::launch(int width, int height) {
    // A relaunch keeps the existing surface, and the size arguments then have no effect.
    if (!surface_)
        surface_ = std::make_unique<OffscreenSurface>(width, height);
    ASSERT_TRUE(driver::surfaceCreated(Screen::get().frameSize()));
    finishTransition();
}

void GameTest::relaunch() {
    // What the game has not flushed is lost, as it would be if the process were killed.
    Director::get().shutDown();
    // The driver's load is not repeated on a relaunch, so the settings in memory and the search
    // paths are emptied here by hand.
    Settings::get() = {};
    Files::get().setSearchPaths({});
    DbConn::getInstance()->init();
    launch();
}

void GameTest::finishTransition() {
    const Director& director = Director::get();
    // If no change begins within 300 frames, the second loop ends at once and nothing is reported,
    // so the caller must check which scene is running.
    for (int frame = 0; frame < kPatienceFrames && !director.isChangingScene(); ++frame)
        runFrames(1);
    for (int frame = 0; frame < kPatienceFrames && director.isChangingScene(); ++frame)
        runFrames(1);
}

Node* GameTest::findTag(int tag) {
    return topMostWithTag(Director::get().runningScene(), tag);
}

void GameTest::tapTag(int tag) {
    const Node* node = findTag(tag);
    // A fatal assertion leaves only this helper; the test itself goes on, marked as failed.
    ASSERT_NE(node, nullptr) << "nothing visible has the tag " << tag;
    tap(node->toWorld(node->localBounds().centre()));
}

void GameTest::pressBack() {
    driver::backKey();
    runFrames(1);
}

RefPtr<Image> GameTest::screenshot() {
    driver::draw();
    RefPtr<Image> shot = surface_->read();
    // For looking at what a test sees: VELMIRA_TEST_SHOTS=DIR keeps every screenshot there.
    if (const char* folder = std::getenv("VELMIRA_TEST_SHOTS")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The number keeps several shots of one test apart: the first of RoomTest.Opens is
        // RoomTest.Opens-1.png, the next ends in -2.
        shot->save(
            fmt::format("{}/{}.{}-{}.png", folder, test->test_suite_name(), test->name(), ++shotsTaken_));
    }
    return shot;
}

void GameTest::setCoins(int count) {
    // Only the difference is added: going from 12 coins to 5 adds -7.
    coins::add(count - coins::count());
}

int GameTest::sqlNumber(const std::string& query) {
    return DataManager::getInstance()->number(query);
}

int GameTest::sqlUpdate(const std::string& statement) {
    return DataManager::getInstance()->update(statement);
}

int GameTest::timesPlayed(std::string_view file) {
    return static_cast<int>(std::ranges::count(Audio::get().playedEffects(), file));
}

Node* GameTest::runningLayer() {
    Scene* scene = Director::get().runningScene();
    if (!scene || dynamic_cast<Transition*>(scene) || scene->children().empty())
        return nullptr;
    return scene->children().front();
}

void GameTest::runAlone(Node* layer) {
    Director::get().replaceScene(Scene::createWith(layer));
    runFrames(1);
}

} // namespace support
