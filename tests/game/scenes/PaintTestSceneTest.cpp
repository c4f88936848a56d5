/*
 * Draws on the two paint test scenes by touch and judges the result by screen colours and child
 * nodes. Both tests open their scene directly by its id.
 */
#include "framework/Tags.h"
#include "scene/RenderTexture.h"
#include "scenes/BrushTest.h"
#include "scenes/SpineTest.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

using namespace velmira;
using namespace support;

namespace {

using PaintTestSceneTest = GameTest;

TEST_F(PaintTestSceneTest, TheCatAppearsWhereTheFingerHasBeen) {
    launch();
    const Node* layer = open<SpineTest>(SceneId::SpineTest);
    ASSERT_TRUE(layer);
    constexpr Vec2 kBelly{480, 180};
    constexpr Vec2 kForehead{480, 470};
    const auto before = screenshot();
    // The stroke is 40 units long and crosses just the belly, so the forehead must keep its
    // colour.
    drag(kBelly - Vec2{20, 0}, kBelly + Vec2{20, 0});
    EXPECT_THAT(screenshot()->colorAt(kBelly), testing::Not(IsColor(before->colorAt(kBelly))));
    EXPECT_THAT(screenshot()->colorAt(kForehead), IsColor(before->colorAt(kForehead)));

    // Two presses of the back key may leave only one popup on the layer.
    pressBack();
    pressBack();
    EXPECT_EQ(std::ranges::count(layer->children(), tag::kPopup, &Node::tag), 1);
}

TEST_F(PaintTestSceneTest, EachPressOfTheButtonAddsAPicture) {
    launch();
    const Node* layer = open<BrushTest>(SceneId::BrushTest);
    ASSERT_TRUE(layer);
    tap({71, 579});
    // This touch starts on the button but is let go elsewhere, so just the two taps add pictures.
    drag({71, 579}, {400, 300});
    tap({71, 579});
    const auto isPicture = [](Node* child) { return dynamic_cast<RenderTexture*>(child) != nullptr; };
    EXPECT_EQ(std::ranges::count_if(layer->children(), isPicture), 2);
    EXPECT_THAT(screenshot()->colorAt({480, 225}), testing::Not(IsColor(kBlack)));
}

} // namespace
