/*
 * Runs three screens that stand between places: a splash that leads through the story to the map,
 * a loading scene that opens the target held by UserManager, and an iris that uncovers or covers
 * the picture. Time moves on only as the tests run it, so each check depends on the seconds
 * already spent in its test.
 */
#include "core/Settings.h"
#include "framework/Loading.h"
#include "framework/LoadingAni.h"
#include "framework/LoadingScene.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "graphics/SpriteFrame.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "scenes/AppMap.h"
#include "scenes/CakeLayer.h"
#include "scenes/Story.h"
#include "support/Pictures.h"
#include "support/StageTest.h"

namespace velmira {
namespace {

using namespace support;

using LoadingScreensTest = StageTest;

TEST_F(LoadingScreensTest, TheSplashPlaysItsSheetsInTurnAndLeadsThroughTheStoryToTheMap) {
    const Loading* splash = open(Loading::scene());
    runSeconds(1.3f);
    ASSERT_EQ(splash->children().size(), 5u);
    // The first bubble has ended on its fifteenth frame, in a grid with room for sixteen.
    const Rect last = dynamic_cast<Sprite&>(*splash->children()[3]).frame()->rect();
    // The fifteenth frame has index 14, which in rows of eight is row 1, column 6.
    EXPECT_POINT(last.origin, 6 * last.size.width, last.size.height);

    runSeconds(2.4f);
    EXPECT_FALSE(Director::get().isChangingScene());
    runSeconds(0.3f);
    // The change begins between 3.7 and 4 seconds after the splash opened.
    EXPECT_TRUE(Director::get().isChangingScene());
    finishTransition();
    ASSERT_TRUE(running<Story>());
    EXPECT_EQ(timesPlayed("Once upon a time.mp3"), 1);

    tapTag(tag::kNext);
    finishTransition();
    EXPECT_TRUE(running<AppMap>());
}

TEST_F(LoadingScreensTest, TheLoadingSceneOpensTheTargetPlaceAndRemembersIt) {
    UserManager::getInstance()->setGoScene(6);
    show(LoadingScene::create());
    EXPECT_FALSE(reachesStage({480, 320}));
    runSeconds(1);
    EXPECT_FALSE(Director::get().isChangingScene());
    finishTransition();
    EXPECT_TRUE(running<CakeLayer>());

    // Reading the flag after a relaunch shows that it was stored and not just held in memory.
    relaunch();
    EXPECT_TRUE(Settings::get().getBool("Room6"));
}

TEST_F(LoadingScreensTest, TheIrisOpensFromTheMiddleAndGoesOrClosesAndStays) {
    show(ColorLayer::create(kRed));
    // The opening iris has to come first, because the closing one stays and would hide the red
    // layer from a later pass.
    for (const bool closes : {false, true}) {
        LoadingAni* iris = show(LoadingAni::create());
        iris->setIsOut(closes);
        iris->displayUI();
        runSeconds(closes ? 0.5f : 0.2f);
        const RefPtr<Image> partWay = screenshot();
        EXPECT_PIXEL(partWay, 480, 320, kRed);
        EXPECT_NE(partWay->pixel(5, 5), kRed);
        EXPECT_FALSE(reachesStage({480, 320}));

        runSeconds(0.45f);
        EXPECT_EQ(reachesStage({480, 320}), !closes);
        EXPECT_EQ(screenshot()->pixel(480, 320) == kRed, !closes);
    }
}

} // namespace
} // namespace velmira
