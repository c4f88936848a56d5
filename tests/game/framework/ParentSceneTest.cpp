/*
 * Taps its way round a scene with a button bar and a coin bar, and checks placement, locking,
 * sounds, blocking and the way out to the map. The scene under test writes a word for each action
 * it receives, so one string shows which taps were accepted and in what order. The pointers to
 * scene and bar are null until a test has called start.
 */
#include "framework/ParentScene.h"
#include "framework/ButtonLayer2.h"
#include "framework/CoinBarLayer.h"
#include "framework/LoadingAni.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "graphics/Image.h"
#include "scene/Director.h"
#include "support/GameTest.h"

namespace velmira {
namespace {

using namespace support;

class Activity final : public ParentScene {
public:
    void backAction() override { actions += "back "; }
    void nextAction() override { actions += "next "; }
    void confirmAction() override { actions += "confirm "; }
    void saveAction() override { actions += "photo "; }
    void randomAction() override { actions += "random "; }
    // Really leaves instead of noting a word, so that the sliding bar and the scene change can be
    // watched.
    void mapAction() override { leaveForMap(); }

    std::string actions;
};

class ParentSceneTest : public GameTest {
protected:
    void start(int width = 960, int height = 640) {
        launch(width, height);
        scene = open(createAndInit<Activity>());
        bar = scene->buttonBar();
        bar->showLeftDressBtn(true);
        bar->showRightNextBtn();
        scene->settleIn();
        // Gives the bars time to come in, so that later taps meet buttons at rest.
        runSeconds(1.6f);
    }

    Activity* scene = nullptr;
    ButtonLayer2* bar = nullptr;
};

class BarPlacementTest : public ParentSceneTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(WideAndTall, BarPlacementTest, testing::Values(Size{1422, 640}, Size{960, 720}));

TEST_P(BarPlacementTest, TheBarsKeepTheirDistanceFromTheEdges) {
    const Size screen = GetParam();
    start(static_cast<int>(screen.width), static_cast<int>(screen.height));
    // The distances count from the top corners. At 960 by 720 the back button stands at (54, 669)
    // and the next button at (905, 665).
    EXPECT_POINT(bar->toWorld(findTag(tag::kBack)->position()), 54, screen.height - 51);
    EXPECT_POINT(bar->toWorld(findTag(tag::kNext)->position()), screen.width - 55, screen.height - 55);
    tap({screen.width / 2 - 50, screen.height - 46});
    EXPECT_EQ(timesPlayed("coin_in_bag.mp3"), 2);
}

TEST_F(ParentSceneTest, ATapLocksAllButtonsButPhotoForHalfASecond) {
    start();
    // Photo passes without locking and back then starts the lock, so next and random are lost
    // while the second photo still gets through.
    for (const int button : {tag::kPhoto, tag::kBack, tag::kNext, tag::kPhoto, tag::kRandom})
        tapTag(button);
    EXPECT_EQ(scene->actions, "photo back photo ");
    // Next starts a lock of its own, which is why random needs another half second.
    for (const int button : {tag::kNext, tag::kRandom}) {
        runSeconds(0.5f);
        tapTag(button);
    }
    EXPECT_EQ(scene->actions, "photo back photo next random ");
}

TEST_F(ParentSceneTest, ConfirmTakesThePlaceOfNextAndSoundsByWhereTheFlowHeads) {
    start();
    bar->showRightOkBtn(true);
    // This is the spot of the next button: 55 in from the right and from the top of a 960 by 640
    // screen.
    tap({905, 585});
    runSeconds(0.6f);
    UserManager::getInstance()->setGoScene(kGoSceneMap);
    tap({905, 585});
    EXPECT_EQ(scene->actions, "confirm confirm ");
    EXPECT_EQ(timesPlayed("got.mp3"), 1);
    EXPECT_EQ(timesPlayed("button_camera.mp3"), 1);
}

TEST_F(ParentSceneTest, TheMapButtonSlidesTheBarOutBeforeLeaving) {
    start();
    // A plain scene stands in for the map, so only the departure is tested.
    ControlManager::getInstance()->setFactory(SceneId::Map, Scene::create);
    bar->showLeftMapBtn(true);
    tap({54, 589});
    // The change has to start between 0.25 and 0.55 seconds after the tap, when the button has
    // already gone out to the left.
    runSeconds(0.25f);
    EXPECT_FALSE(Director::get().isChangingScene());
    runSeconds(0.3f);
    EXPECT_TRUE(Director::get().isChangingScene());
    EXPECT_POINT(bar->childByTag(tag::kMap)->position(), -100, 589);
    EXPECT_EQ(UserManager::getInstance()->getGoScene(), kGoSceneMap);
}

TEST_F(ParentSceneTest, TouchesAreBlockedUntilTheLastBlockerHasGone) {
    start();
    scene->addBankLayer(0);
    scene->addBankLayer(1);
    runSeconds(2);
    tapTag(tag::kPhoto);
    EXPECT_EQ(scene->actions, "");
    // Two blockers were added, so two removals are made before touches are expected to pass.
    scene->rmBankLayer();
    scene->rmBankLayer();
    tapTag(tag::kPhoto);
    EXPECT_EQ(scene->actions, "photo ");
}

TEST_F(ParentSceneTest, AVoiceLineIsOneOfThoseGivenAndThenPauses) {
    start();
    const auto linesSpoken = [] { return timesPlayed("got.mp3") + timesPlayed("button_play.mp3"); };
    for (int round = 1; round <= 2; ++round) {
        // Twenty requests in a row may add only one spoken line. Which of the two is picked is
        // left open, hence the sum of both counts.
        for (int i = 0; i < 20; ++i)
            scene->playModelSound("got.mp3/button_play.mp3");
        EXPECT_EQ(linesSpoken(), round);
        runSeconds(5.1f);
    }
    scene->playModelFirstSound("0");
}

TEST_F(ParentSceneTest, TheIrisClosesForGoodOrOpensAndGoes) {
    start(1422, 640);
    // Anything but black counts as covered, which works because the bare scene is black at the
    // points asked about.
    const auto isCovered = [this](int x, int y) { return screenshot()->pixel(x, y) != kBlack; };
    scene->addLoadingAni(false);
    runSeconds(0.05f);
    EXPECT_TRUE(isCovered(711, 320));
    runSeconds(0.6f);
    EXPECT_FALSE(findTag(tag::kPopup));

    scene->defaultMapAction();
    EXPECT_FALSE(isCovered(711, 320));
    // Well after the closing has ended, the iris must still be there to hide the scene.
    runSeconds(3);
    EXPECT_TRUE(isCovered(711, 320));
    EXPECT_TRUE(dynamic_cast<LoadingAni*>(findTag(tag::kPopup)));
}

} // namespace
} // namespace velmira
