/*
 * Checks how ControlManager changes scenes, with the game's own scenes replaced by plain coloured
 * ones that write what happens to them into a shared diary. start() launches the game, registers a
 * red map and a green room, and opens the map. A test then asks for a change, lets part or all of
 * the transition run, and compares the diary, the pixels on screen or the name of the running
 * scene.
 */
#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/Notifications.h"
#include "framework/UserManager.h"
#include "graphics/Image.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Listener.h"
#include "scene/Scene.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;

using testing::ElementsAre;

// pixelsOf() counts exact matches, so a pixel blended with something else counts as neither
// colour.
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

// Shared by all witnesses, so it shows the order of events across two scenes. It outlives a test,
// so one that reads it must go through start(), which empties it.
std::vector<std::string> diary;

/// A scene of one colour that writes what happens to it into the diary.
class Witness final : public ColorLayer {
public:
    Witness(std::string name, Color color) : ColorLayer(color), name_(std::move(name)) {
        note("built");
        TouchListener* listener = TouchListener::create();
        listener->onBegan = [this](Touch&) { return note("touched"); };
        addListener(listener);
        addListener(KeyListener::create([this](Key) { note("heard a key"); }));
        observe(notification::kLoadingTransitionEnd, [this] { note("heard the end"); });
    }

    void onEnter() override {
        ColorLayer::onEnter();
        note("entered");
    }
    void onEnterTransitionDidFinish() override {
        ColorLayer::onEnterTransitionDidFinish();
        note("settled");
    }
    void onExit() override {
        ColorLayer::onExit();
        note("left");
    }

    const std::string& name() const { return name_; }

private:
    // Returns true so that the touch handler can pass it on as its answer and claim the touch.
    bool note(const char* event) {
        diary.push_back(name_ + " " + event);
        return true;
    }

    std::string name_;
};

class ControlManagerTest : public GameTest {
protected:
    void start(int width = 960, int height = 640) {
        launch(width, height);
        provide(SceneId::Map, "map", kRed);
        provide(SceneId::Room, "room", kGreen);
        open<Witness>(SceneId::Map);
        // Comes last, so that the building and entering of the map are not recorded.
        diary.clear();
    }

    void provide(SceneId id, const char* name, Color color = kWhite) {
        // Copies the pointer and not the text, so the name must outlive the factory, as a literal
        // does.
        scenes_->setFactory(id, [=] { return Scene::createWith(makeForFrame<Witness>(name, color)); });
    }

    std::ptrdiff_t pixelsOf(Color color) { return std::ranges::count(screenshot()->pixels(), color); }

    ControlManager* scenes_ = ControlManager::getInstance();
};

TEST_F(ControlManagerTest, ATransitionTakesFourAndAHalfSecondsWithoutInput) {
    start();
    Settings::get().setBool(key::kTipEnterNext, true);
    scenes_->goRoom();
    // At 4.4 seconds the room has been built and entered, but neither the tap nor the key has
    // reached a scene. By 4.52 both scenes have heard the end, the map has left, and a tap reaches
    // the room.
    runSeconds(4.4f);
    tap({480, 320});
    pressBack();
    EXPECT_THAT(diary, ElementsAre("room built", "room entered"));

    diary.clear();
    runSeconds(0.12f);
    tap({480, 320});
    EXPECT_THAT(diary, ElementsAre("map heard the end", "room heard the end", "map left", "room settled",
                                   "room touched"));
    EXPECT_FALSE(Settings::get().getBool(key::kTipEnterNext));
}

// Runs on one very wide and one taller frame, as the curtain has to cover both to the edges.
class CurtainTest : public ControlManagerTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(WidestAndTallest, CurtainTest, testing::Values(Size{1422, 640}, Size{960, 720}));

TEST_P(CurtainTest, ItHidesTheSwapAndLeavesNoTrace) {
    const Size frame = GetParam();
    start(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const auto wholeScreen = static_cast<std::ptrdiff_t>(frame.width * frame.height);
    scenes_->goRoom();
    runFrames(1);
    EXPECT_EQ(pixelsOf(kRed), wholeScreen);
    // Looks at 1.45, 1.55, 2.55 and 3.45 seconds after the first frame. Not one pixel of either
    // scene may show, so the swap cannot be seen.
    for (const float seconds : {1.45f, 0.1f, 1.f, 0.9f}) {
        runSeconds(seconds);
        EXPECT_EQ(pixelsOf(kRed) + pixelsOf(kGreen), 0);
    }
    runSeconds(1.03f);
    // At 4.48 seconds the transition is still running, so the full green below shows that the
    // curtain clears the screen by itself before the end.
    ASSERT_TRUE(Director::get().isChangingScene());
    EXPECT_EQ(pixelsOf(kGreen), wholeScreen);
}

TEST_F(ControlManagerTest, TheFirstRequestHoldsAndLaterOnesAreDropped) {
    start();
    // The timer belongs to the map and fires in mid transition, so requests are tried both right
    // after the first one and well into it.
    running<Witness>()->runAfter(2, [this] {
        scenes_->returnToMap();
        scenes_->goScene(2);
    });
    scenes_->goScene(4);
    scenes_->goHome();
    runSeconds(4.6f);
    EXPECT_FALSE(Director::get().isChangingScene());
    EXPECT_EQ(running<Witness>()->name(), "room");
    // Place 4 sets petB, while the dropped goScene(2) would have set petC; a refused request must
    // not change the pet either.
    EXPECT_EQ(UserManager::getInstance()->getSelPetName(), "petB");
    EXPECT_THAT(diary, testing::Not(testing::Contains("map built")));
}

TEST_F(ControlManagerTest, EachPlaceLeadsToItsSceneAndIsCounted) {
    start();
    provide(SceneId::House, "house");
    provide(SceneId::Cake, "cake");
    provide(SceneId::Gift, "gift");
    provide(SceneId::Firework, "firework");
    std::vector<std::string> visited;
    // The first four places share the room and differ in the pet. The others leave the pet alone,
    // so petB stays from place 4.
    for (int place = 1; place <= 8; ++place) {
        scenes_->goScene(place);
        finishTransition();
        visited.push_back(running<Witness>()->name() + " " + UserManager::getInstance()->getSelPetName());
    }
    EXPECT_THAT(visited, ElementsAre("room petA", "room petC", "room petD", "room petB", "house petB",
                                     "cake petB", "gift petB", "firework petB"));

    // None of these numbers starts a change. Yet the counter reads 10 after eight visits, so,
    // counting from zero, two of the three still add to it.
    for (const int nowhere : {0, 11, 18})
        scenes_->goScene(nowhere);
    EXPECT_FALSE(Director::get().isChangingScene());
    EXPECT_EQ(Settings::get().getInt(key::kDoSceneNum), 10);
}

// start() is not called, so the fixture registers no factories here.
TEST_F(ControlManagerTest, ASceneWithoutAFactoryChangesNothing) {
    scenes_->goGift();
    scenes_->goMap2();
    scenes_->goBrushTest();
    EXPECT_FALSE(Director::get().isChangingScene());
}

} // namespace
} // namespace velmira
