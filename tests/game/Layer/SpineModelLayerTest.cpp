/*
 * Drives a model layer by slot name and reads the outcome back from screenshots, so the checks
 * rest on what is drawn and not on the layer's own state. The fixture configures a layer, puts it
 * on stage and displays it; after that, calls such as initScribbleNode prepare a canvas over a
 * slot, and the node calls begin, move or end strokes on it. The last test needs no rig and checks
 * a static alpha lookup by itself.
 */
#include "Layer/SpineModelLayer.h"

#include "Layer/ModelLayer.h"
#include "animation/SkeletonNode.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/RigTest.h"

using namespace velmira;
using namespace support;

namespace {

using BrushType = Scribble::BrushType;

/// The slot "palm" covers 290..370 by 220..260.
class SpineModelLayerTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        layer_ = SpineModelLayer::create();
        layer_->setPosition({100, 100});
        layer_->setFuncName("figure");
        layer_->setArmName("aniLoop");
        layer_->setSkinName("dyed");
        // Added to the layer's own (100, 100), this puts the figure at (400, 300).
        layer_->setArmPosition({300, 200});
        scene_->addChild(layer_);
        layer_->displayLayer();
    }

    RefPtr<SpineModelLayer> layer_;
};

TEST_F(SpineModelLayerTest, AFilledCanvasIsErasedAndThenPaintedFromANewTarget) {
    layer_->initScribbleNode("palm", "wide.png", BrushType::Erase, true);
    EXPECT_PIXEL(screenshot(), 291, 221, kGreen);
    layer_->nodeEaseBegan("palm", "", BrushType::Paint);
    layer_->nodeMove("palm", {295, 240}, {300, 240});
    EXPECT_PIXEL(screenshot(), 300, 240, kBlack);

    package("blue.png", Image(80, 40, kBlue));
    // The slot's canvas already exists, so the fill flag does not cover it again: only the stroke
    // turns blue and (368, 258) keeps the first green.
    layer_->initScribbleNode("palm", "blue.png", BrushType::Erase, true);
    layer_->nodeBegan("palm", "", BrushType::Paint);
    layer_->nodeMove("palm", {295, 240}, {300, 240});
    EXPECT_PIXEL(screenshot(), 300, 240, kBlue);
    EXPECT_PIXEL(screenshot(), 368, 258, kGreen);

    layer_->detach();
    scene_->addChild(layer_);
    layer_->nodeMove("palm", {365, 255}, {360, 255});
    EXPECT_PIXEL(screenshot(), 368, 258, kGreen) << "leaving the stage lets go of the canvases";
}

TEST_F(SpineModelLayerTest, TheModelTableFillsCanvasesThatCanBeCleared) {
    package("figure/palm.png", Image(80, 40, kGreen));
    package("figure/flag.png", Image(40, 40, kGreen));
    sqlUpdate("create table figure (id, name, initdo, val1)");
    sqlUpdate("insert into figure values (1, 'palm', 2, 0), (2, 'flag', 2, 0), (3, 'face', 4, 0), (4, "
              "'lost', 3, 0)");
    layer_->initModel();
    EXPECT_PIXEL(screenshot(), 330, 240, kGreen);
    EXPECT_PIXEL(screenshot(), 230, 240, kGreen);

    layer_->nodeEnd("palm", "wide.png", BrushType::Mask);
    layer_->skinClear("flag");
    EXPECT_PIXEL(screenshot(), 330, 240, kBlack);
    EXPECT_PIXEL(screenshot(), 230, 240, kBlack);
    EXPECT_PIXEL(screenshot(), 400, 300, kBlue) << "the face stays, in its dye";
}

TEST_F(SpineModelLayerTest, ACombedTangleVanishesForGood) {
    // The bone lies at (300, 240) and its box reaches 30 units right and down, edges included:
    // (330, 210) is a corner, x = 330.01 is out.
    EXPECT_TRUE(layer_->checkBoneCollision("mover", {330, 210}));
    EXPECT_FALSE(layer_->checkBoneCollision("mover", {330.01f, 240}));
    EXPECT_FALSE(layer_->checkBoneCollision("lost", {300, 240}));

    layer_->addSpriteToSlot("palm", "wide.png");
    layer_->boneFadeout("palm");
    runFrames(4);
    EXPECT_PIXEL(screenshot(), 330, 240, kGreen);
    // One call leaves the picture opaque after four frames; this second one makes it go within
    // three.
    layer_->boneFadeout("palm");
    runFrames(3);
    EXPECT_PIXEL(screenshot(), 330, 240, kBlack);
    runSeconds(12);
    layer_->addSpriteToSlot("palm", "quadrants.png");
    EXPECT_PIXEL(screenshot(), 310, 250, kBlack);
}

TEST(PixelAlphaTest, ReadsThePixelUnderThePoint) {
    // Solid in the top left and bottom right corners only.
    Image image(4, 4, {0, 0, 0, 50});
    image.setPixel(0, 0, {0, 0, 0, 51});
    image.setPixel(3, 3, kWhite);
    Sprite* mask = Sprite::create();
    mask->setContentSize({4, 4});
    mask->setPosition({12, 22});
    mask->setVisible(false);

    // The mask spans 10..14 by 20..24 with rows counted from the top, so (10.9, 23.5) falls in
    // pixel (0, 0). The far edge still counts: (14, 20) reads pixel (3, 3). Alpha 51 is solid, 50
    // is not.
    const std::pair<Vec2, bool> cases[] = {{{10, 24}, true},      {{10.9f, 23.5f}, true}, {{14, 20}, true},
                                           {{13, 20.25f}, true},  {{11, 24}, false},      {{10, 20}, false},
                                           {{14.01f, 20}, false}, {{10, 24.01f}, false}};
    for (const auto& [point, solid] : cases)
        EXPECT_EQ(ModelLayer::checkSpriteAlpha2(mask, point, &image), solid) << point.x << ", " << point.y;
    EXPECT_FALSE(ModelLayer::checkSpriteAlpha2(nullptr, {10, 24}, &image));
    EXPECT_FALSE(ModelLayer::checkSpriteAlpha2(mask, {10, 24}, nullptr));
}

} // namespace
