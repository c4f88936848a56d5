/*
 * Checks the layer that dresses, paints and treats an armature's bones. Each test starts with a
 * displayed layer over an empty table, calls the layer as a scene would, and then looks at pixels,
 * child nodes by tag, or sounds played. Many calls are made twice on purpose, because a treatment
 * must count once even if the finger stays on the spot. The last tests check the canvas transform
 * and a rectangle helper.
 */
#include "Layer/ModelLayer.h"

#include "Scribble/ScribbleArmatureNode.h"

#include "animation/ArmatureNode.h"
#include "framework/UserManager.h"
#include "graphics/TextureCache.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/RigTest.h"

using namespace velmira;
using namespace support;

namespace {

using BrushType = Scribble::BrushType;

// Base of the tags: piece n of a group is found at kTag + n, and a cut tuft of fur at kTag + 10 +
// n.
constexpr int kTag = 600;

/// The armature stands at (480, 240); every bone starts with a white tile 20 across.
class ModelLayerTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        // The table must exist before the layer is told its name; it stays empty unless a test
        // fills it.
        sqlUpdate("create table patient (id, name, initdo, val1)");
        layer_ = ModelLayer::create();
        layer_->setFuncName("patient");
        layer_->setArmFileName("patient.ExportJson");
        layer_->setArmName("patient");
        scene_->addChild(layer_);
        layer_->displayLayer();
    }

    // A bone without a display node shows nothing, so the pointer serves as the answer.
    bool shows(std::string_view bone) const { return layer_->armature()->findBone(bone)->displayNode(); }

    ModelLayer* layer_ = nullptr;
};

TEST_F(ModelLayerTest, DressesTheBonesFromItsTable) {
    // The number selects the folder "model3", from which the ear's picture is taken.
    UserManager::getInstance()->setModelid(3);
    package("model3/ear.png", Image(20, 20, kRed));
    package("patient/spot.png", Image(20, 20, kGreen));
    package("model/stone.png", Image(20, 20, kBlue));
    package("model/fur_1.png", Image(20, 20, kRed));
    // The third column chooses how a row is treated, and the last can be a count: 2 for 'spot'
    // dresses spot_1 and spot_2.
    sqlUpdate("insert into patient values (1, 'ear', 1, 0), (2, 'spot', 2, 2), (3, 'rash', 4, 9), "
              "(4, 'stone', 5, 2), (5, 'fur', 6, 1), (6, 'coat', 7, 0)");
    layer_->initModel();
    // Stones get their pictures but start hidden. Only this one is switched on, so (560, 240) is
    // blue and its neighbour at (520, 240) stays black.
    layer_->visibleBone("stone_2", true);

    const auto shot = screenshot();
    EXPECT_PIXEL(shot, 380, 320, kRed) << "ear_1 stands in for ear, with the numbered model's picture";
    EXPECT_PIXEL(shot, 280, 240, kGreen);
    EXPECT_PIXEL(shot, 280, 320, kGreen);
    EXPECT_PIXEL(shot, 480, 190, kBlack);
    EXPECT_PIXEL(shot, 520, 240, kBlack);
    EXPECT_PIXEL(shot, 560, 240, kBlue);
    EXPECT_PIXEL(shot, 520, 290, kRed);
    EXPECT_PIXEL(shot, 380, 240, kWhite);
}

TEST_F(ModelLayerTest, EverySeventhSkinChangePurgesThePictures) {
    // The first of seven calls. The second gives the bone another picture, so from then on nothing
    // here shows "wide.png", yet it stays cached until the seventh.
    layer_->changeSkin("coat", "", "wide.png");
    for (int call = 2; call <= 7; ++call) {
        EXPECT_TRUE(TextureCache::get().contains("wide.png"));
        // Ends the frame, which releases displays held only until then.
        runFrames(1);
        // The later calls name a bone that gets no picture checked here; they still count towards
        // the seven.
        layer_->changeSkin(call == 2 ? "coat" : "lost", "", "dot.png");
    }
    EXPECT_FALSE(TextureCache::get().contains("wide.png"));
}

TEST_F(ModelLayerTest, ACanvasFollowsItsBoneAndFadesAway) {
    layer_->initScribbleNode("coat", "quadrants.png", BrushType::Paint, true);
    EXPECT_PIXEL(screenshot(), 370, 250, kRed);

    layer_->playAni(7); // Down by 100, and a quarter turn to the left.
    // The canvas centre is now (380, 140). The red quarter moved from upper left to lower left, so
    // touches must be turned back into canvas space to erase the right place.
    layer_->nodeBegan("coat", "dot.png", BrushType::Erase);
    layer_->nodeMove("coat", {370, 150}, {374, 150});
    // The soft brush takes away only a little: white falls from 255 to 242, about a twentieth,
    // where the plain brush cut through to black.
    layer_->nodeEaseBegan("coat", "dot.png", BrushType::Erase);
    layer_->nodeMove("coat", {390, 150}, {391.5f, 150});
    const auto shot = screenshot();
    EXPECT_PIXEL(shot, 370, 130, kRed);
    EXPECT_PIXEL(shot, 370, 150, kBlack);
    EXPECT_PIXEL(shot, 364, 156, kGreen);
    EXPECT_PIXEL(shot, 390, 150, Color{242, 242, 242});

    layer_->boneFadeOut("coat", 0.5f, 0.5f);
    // The canvas is unchanged at 0.4 s, because the half second of waiting comes before the half
    // second of fading.
    runSeconds(0.4f);
    EXPECT_PIXEL(screenshot(), 370, 130, kRed);
    runSeconds(0.7f);
    // Both parts are over after 1.1 s and the display is gone, so showing the bone brings nothing
    // back.
    layer_->showBone("coat");
    EXPECT_FALSE(shows("coat"));
}

TEST_F(ModelLayerTest, ARenderTextureShowsUprightOnABone) {
    auto* picture = RenderTexture::create({40, 40});
    // Only the upper half is painted. A texture put on the bone upside down would show red at y
    // 230 instead of 250.
    picture->render(solidSprite(kRed, {0, 20, 40, 20}));
    layer_->changeBoneByTexture("coat", picture);
    EXPECT_PIXEL(screenshot(), 380, 250, kRed);
    EXPECT_PIXEL(screenshot(), 380, 230, kBlack);

    layer_->addFaceBone("ear_1", picture);
    EXPECT_POINT(layer_->armature()->findBone("ear_1")->position(), 116, 498);
}

TEST_F(ModelLayerTest, ADisplayIsHitOnce) {
    EXPECT_TRUE(layer_->checkBoneAlpha("spot_1", {305, 265}, quadrants(40)));
    // The picture passed in decides what is hit here, not the 20-wide tile on the bone: the point
    // is 25 away from the centre both ways.
    layer_->checkCollisionBone("spot_1", {291, 240});
    // Swaps in a wide picture at the hit, so green reaches 35 to the right of the centre.
    layer_->checkCollisionBone2("spot_2", {280, 320}, "wide.png");
    // One of the two is still untouched: x 291 is 11 from the centre of a tile that reaches only
    // 10. At 290, the very edge, it counts.
    EXPECT_FALSE(layer_->checkBoneOk("spot", 2));
    EXPECT_PIXEL(screenshot(), 315, 320, kGreen);
    layer_->checkCollisionBone("spot_1", {290, 240});
    // The repeated hit plays no second sound.
    layer_->checkCollisionBone("spot_1", {290, 240});
    EXPECT_EQ(timesPlayed("magic_zing.mp3"), 1);
    EXPECT_TRUE(layer_->checkBoneOk("spot", 2));
    EXPECT_FALSE(layer_->checkBoneOk("spot", 3));
    runSeconds(1.6f);
    EXPECT_PIXEL(screenshot(), 280, 240, kBlack);
    EXPECT_PIXEL(screenshot(), 280, 320, kBlack);
}

TEST_F(ModelLayerTest, FourStonesFallInTurn) {
    // The prompt is placed on its stone's bone, and the hit on that stone removes it.
    layer_->addAnimationPrompt(kTag + 2, "stone_2", "puppet.ExportJson", "puppet");
    EXPECT_POINT(layer_->childByTag(kTag + 2)->position(), 560, 240);
    for (const char* stone : {"stone_2", "stone_1", "stone_4", "stone_3"}) {
        // The point is taken from the bone itself. The same point fails the second time, since a
        // stone already hit no longer answers.
        EXPECT_TRUE(layer_->stoneCollisionBone(kTag, "stone", 4, layer_->getBonePoint(stone)));
        EXPECT_FALSE(layer_->stoneCollisionBone(kTag, "stone", 4, layer_->getBonePoint(stone)));
    }
    EXPECT_EQ(layer_->childByTag(kTag + 2), nullptr);
    // Falls are queued in the order of the hits: 2, 1, 4, 3. The first stone is gone by now, while
    // the last still waits in its place.
    runSeconds(3.6f);
    EXPECT_FALSE(shows("stone_2"));
    EXPECT_POINT(layer_->getBonePoint("stone_3"), 600, 240);
    runSeconds(3);
    EXPECT_FALSE(shows("stone_4"));
}

TEST_F(ModelLayerTest, FurIsCutOneTuftAtATime) {
    // The third and the fourth overlap.
    for (const float x : {520, 560, 605, 605}) {
        // The sound belongs to the whole group, so it must be silent until the fourth tuft is
        // finished.
        EXPECT_EQ(timesPlayed("got.mp3"), 0);
        EXPECT_TRUE(layer_->furCollisionBone(kTag, "fur", 4, {x, 290}));
        // While one tuft is being cut, no other can be started, even where one lies under the
        // point. furOk opens the way for the next.
        EXPECT_FALSE(layer_->furCollisionBone(kTag, "fur", 4, {615, 290}));
        layer_->furOk(kTag);
    }
    EXPECT_EQ(timesPlayed("got.mp3"), 1);
    runSeconds(1.6f);
    // The nodes used for cutting are removed, while the cut tufts end far below the screen.
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(layer_->childByTag(kTag + number), nullptr);
        EXPECT_NEAR(layer_->childByTag(kTag + 10 + number)->position().y, -510, 0.01f);
    }
}

TEST_F(ModelLayerTest, OintmentAndOilRunOnceEach) {
    const auto movement = [&](int tag) { return layer_->childByTag<ArmatureNode>(tag)->currentMovement(); };
    constexpr Vec2 kSore{300, 600};
    // Nothing has been applied yet, so finishing has no effect and the first hit still works.
    layer_->ointmentOk(kTag);
    EXPECT_FALSE(layer_->ointmentCollisionBone(kTag, "", 0, {300, 500}));
    EXPECT_TRUE(layer_->ointmentCollisionBone(kTag, "", 0, kSore));
    EXPECT_FALSE(layer_->ointmentCollisionBone(kTag, "", 0, kSore));
    // Oil keeps its own state: the ointment already used on the same sore does not block it.
    EXPECT_TRUE(layer_->oilCollisionBone(kTag + 1, "", 0, kSore));
    EXPECT_EQ(movement(kTag), "squeeze");
    EXPECT_EQ(movement(kTag + 1), "drip");

    layer_->ointmentOk(kTag);
    // A second finish must not start the ending again; the total of two sounds allows one for each
    // remedy.
    layer_->ointmentOk(kTag);
    layer_->oilOk(kTag + 1);
    EXPECT_EQ(movement(kTag), "rub_in");
    // Taking the oil's armature away early must not lose its ending, whose sound is still counted.
    layer_->removeChildByTag(kTag + 1);
    // The rash disappears before the sounds, which follow between 2.4 and 2.6 s.
    runSeconds(2.4f);
    EXPECT_FALSE(shows("rash"));
    EXPECT_EQ(timesPlayed("got.mp3"), 0);
    runSeconds(0.2f);
    EXPECT_EQ(timesPlayed("got.mp3"), 2);
    EXPECT_EQ(layer_->childByTag(kTag), nullptr);
    EXPECT_TRUE(layer_->childByTag(401) && layer_->childByTag(402));
}

TEST_F(ModelLayerTest, ADrawnCanvasLosesItsSkewAndAHiddenOneShrinksAway) {
    auto* canvas = ScribbleArmatureNode::create({20, 20});
    canvas->setBone(layer_->armature()->findBone("coat"));
    canvas->setSkinData({.position = {30, 40}, .skew = {0.2f, 0.6f}, .scale = {1, 1}});
    scene_->addChild(canvas);
    // The dot product of the two axes: zero means a right angle, so any other value reveals skew.
    const auto axesMeet = [&] {
        const Affine turn = canvas->toParentTransform();
        return turn.a * turn.c + turn.b * turn.d;
    };
    EXPECT_GT(std::abs(axesMeet()), 0.1f) << "the skin data skews the canvas";

    // Drawing one frame makes the canvas drop the skew but keep its position.
    screenshot();
    EXPECT_NEAR(axesMeet(), 0, 1e-4f) << "after a frame it is only turned";
    EXPECT_EQ(canvas->position(), (Vec2{30, 40}));

    canvas->setVisible(false);
    // Hiding alone changes no scale; this update applies it by shrinking the canvas to nothing.
    canvas->updateTransform();
    EXPECT_EQ(canvas->scale(), (Vec2{0, 0}));

    EXPECT_EQ(canvas->positionInArmature({5, 6}), (Vec2{5, 6})) << "no armature position yet";
    canvas->setArmaturePosition({1, 2});
    // Once set, the armature position is subtracted: (5, 6) - (1, 2) is (4, 4).
    EXPECT_EQ(canvas->positionInArmature({5, 6}), (Vec2{4, 4}));
}

TEST(ScaleRectTest, ShrinksAboutTheCentreInWholePoints) {
    // 70% of 100x50 is 70x35. The margins are 15 and 7.5, and the half point is dropped to give 7.
    EXPECT_EQ(ModelLayer::getScaleRect({0, 0, 100, 50}, 0.7f), Rect(15, 7, 70, 35));
}

} // namespace
