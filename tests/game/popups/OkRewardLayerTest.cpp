/*
 * Checks what the reward panel pays and shows for each possible number of hearts, and then how it
 * handles touches from its first second until its button leads to the map.
 */
#include "popups/OkRewardLayer.h"

#include "animation/SkeletonNode.h"
#include "framework/Coins.h"
#include "framework/ParentScene.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "scenes/AppMap.h"
#include "support/GameTest.h"

namespace velmira {
namespace {

using namespace support;
using OkRewardLayerTest = GameTest;

TEST_F(OkRewardLayerTest, ShowsAndPaysAsManyHeartsAsWereWon) {
    launch();
    for (int hearts = 0; hearts <= OkRewardLayer::kMostHearts; ++hearts) {
        setCoins(0);
        ParentScene* scene = open(createAndInit<ParentScene>());
        OkRewardLayer::award(*scene, hearts, zorder::kTopmost);
        // No time has run yet, so the coins must be paid by award itself and not at the end of the
        // animation.
        EXPECT_EQ(coins::count(), hearts);

        runSeconds(2);
        // Relies on the layer being the scene's last child and the panel the layer's last child.
        auto* panel = dynamic_cast<SkeletonNode*>(scene->children().back()->children().back().get());
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->currentAnimation(), fmt::format("standby_{}", hearts));
        for (int heart = 1; heart <= OkRewardLayer::kMostHearts; ++heart)
            EXPECT_EQ(panel->findSlot(fmt::format("heart{}", heart))->color().a, heart <= hearts ? 1 : 0);
    }
}

TEST_F(OkRewardLayerTest, AfterASecondItTakesEveryTouchAndOnlyItsButtonLeaves) {
    launch(1136, 640);
    // 88 is half of the 176 units by which this screen is wider than 960.
    const Vec2 button{88 + 482, 112};
    ParentScene* scene = open(createAndInit<ParentScene>());
    int touchesBelow = 0;
    TouchListener* below = TouchListener::create();
    // The count is above zero after the increment, so the listener claims every touch it sees.
    below->onBegan = [&](Touch&) { return ++touchesBelow > 0; };
    scene->addListener(below);
    OkRewardLayer::award(*scene, 3, zorder::kPopup);

    runSeconds(0.8f);
    // At 0.8 seconds the tap still falls through to the scene and is the one touch counted. The
    // next, at 1.1 seconds and beside the button, must do nothing.
    tap(button);
    runSeconds(0.3f);
    tap(button - Vec2{60, 0});
    EXPECT_EQ(touchesBelow, 1);
    ASSERT_EQ(running<ParentScene>(), scene);

    tap(button);
    EXPECT_EQ(UserManager::getInstance()->getGoScene(), kGoSceneMap);
    finishTransition();
    EXPECT_TRUE(running<AppMap>());
}

} // namespace
} // namespace velmira
