/*
 * Checks the two ways out of the home screen, the door to the map and the quit dialog behind the
 * back key, along with the dialog's one-button layout.
 */
#include "scenes/Home.h"
#include "Driver.h"
#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/Tags.h"
#include "popups/DialogLayer.h"
#include "scene/Director.h"
#include "support/GameTest.h"

namespace velmira {
namespace {

using namespace support;

using HomeTest = GameTest;

TEST_F(HomeTest, OnlyTheFirstTapOnTheDoorLeadsToTheMap) {
    // The door stands in the middle of the 1422 units, at 711, so the tap at 480 misses it.
    launch(1422, 640);
    // A plain scene takes the map's place, as just the change of scene matters here.
    ControlManager::getInstance()->setFactory(SceneId::Map, Scene::create);
    tap({480, 320});
    EXPECT_EQ(timesPlayed("button_play.mp3"), 0);
    tap({711, 320});
    tap({711, 320});
    EXPECT_EQ(timesPlayed("button_play.mp3"), 1);

    runSeconds(0.95f);
    EXPECT_FALSE(Director::get().isChangingScene());
    runSeconds(0.15f);
    EXPECT_TRUE(Director::get().isChangingScene());
    // The flag is set while the change runs and cleared by its end.
    EXPECT_TRUE(Settings::get().getBool(key::kIsHomeToMap));
    finishTransition();
    EXPECT_FALSE(Settings::get().getBool(key::kIsHomeToMap));
}

TEST_F(HomeTest, TheBackKeyAsksOnceAndOnlyOkQuits) {
    launch();
    pressBack();
    pressBack();
    tap({480, 370});
    EXPECT_EQ(timesPlayed("button_play.mp3"), 0);
    // A single Cancel leaves no popup, so the second press of the back key cannot have stacked
    // another.
    tapTag(DialogLayer::kCancelTag);
    EXPECT_FALSE(findTag(tag::kPopup));
    EXPECT_FALSE(driver::wantsToQuit());

    pressBack();
    tapTag(DialogLayer::kOkTag);
    EXPECT_TRUE(driver::wantsToQuit());
}

TEST_F(HomeTest, ADialogWithOneButtonCentresOk) {
    launch();
    DialogLayer* dialog = DialogLayer::create();
    dialog->setBtnNum(1);
    running<Home>()->showPopup(dialog);
    const Node* ok = findTag(DialogLayer::kOkTag);
    EXPECT_FLOAT_EQ(ok->parent()->toWorld(ok->position()).x, 480);
    EXPECT_FALSE(findTag(DialogLayer::kCancelTag));
    tapTag(DialogLayer::kOkTag);
    // Quitting belongs to the dialog that the back key opens, not to the OK button as such.
    EXPECT_FALSE(driver::wantsToQuit());
}

} // namespace
} // namespace velmira
