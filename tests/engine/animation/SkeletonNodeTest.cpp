/*
 * Tests SkeletonNode on the "figure" rig: its pose, animation queue, skins and drawing. The first
 * fixture needs no rendering: a test sets an animation, advances it in seconds and compares bones
 * and slots in the skeleton's own coordinates. The drawing tests put the figure into a scene and
 * compare pixels instead.
 */
#include "animation/SkeletonNode.h"

#include "core/Files.h"
#include "scene/Scene.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

class SkeletonNodeTest : public testing::Test {
protected:
    void SetUp() override {
        Files::get().setPackageRoot(support::fixturesDir() + "rigs");
        figure_ = SkeletonNode::create("figure");
        ASSERT_TRUE(figure_);
    }

    // These helpers dereference what the lookup returns, so they may only be given names that the
    // rig contains.
    Vec2 placeOf(std::string_view bone) const { return figure_->findBone(bone)->skeletonPosition(); }
    Slot& slot(std::string_view name) const { return *figure_->findSlot(name); }
    std::string regionOf(std::string_view name) const { return slot(name).region()->name(); }

    std::vector<Vec2> verticesOf(std::string_view name) const {
        std::vector<Vec2> vertices;
        slot(name).computeVertices(vertices);
        return vertices;
    }

    RefPtr<SkeletonNode> figure_;
};

TEST_F(SkeletonNodeTest, NestedBonesScaleThenTurnThenMove) {
    // The hand's (10, 5) is stretched to (20, 5), turned to (-5, 20) and moved by (100, 50).
    EXPECT_POINT(placeOf("hand"), 95, 70);
    figure_->setFlippedX(true);
    EXPECT_POINT(placeOf("hand"), -95, 70);

    figure_ = SkeletonNode::create("figure/skeleton.json", "figure/skeleton.atlas", 0.5f);
    EXPECT_POINT(placeOf("hand"), 47.5f, 35);
    // At full size this corner is a quarter of (100, 70) plus three quarters of (-100, -40), which
    // is (-50, -12.5); the load scale halves it.
    EXPECT_POINT(verticesOf("sleeve")[2], -25, -6.25f);
}

TEST_F(SkeletonNodeTest, VerticesFollowTheirBones) {
    figure_->setAnimation(0, "spin", false);
    figure_->update(1); // The mover, at (-100, -60), has turned by 90 degrees.
    // Seen from the mover, this corner rests at (-10, -20), and the quarter turn takes it to (20,
    // -10). The opposite corner goes from (70, 20) to (-20, 70) in the same way.
    EXPECT_POINT(verticesOf("palm")[AttachmentShape::BottomLeft], -80, -70);
    EXPECT_POINT(verticesOf("palm")[AttachmentShape::TopRight], -120, 10);
    EXPECT_POINT(verticesOf("flag")[0], -120, -150);
    // The spin does not reach this corner, which stays where it rests.
    EXPECT_POINT(verticesOf("sleeve")[1], 100, 70);
    // A quarter of (100, 70) and three quarters of (-120, -60).
    EXPECT_POINT(verticesOf("sleeve")[2], -65, -27.5f);
}

TEST_F(SkeletonNodeTest, CurvesLeadFromKeyToKey) {
    // Halfway along its parameter, the Bezier is at time 0.6875 and value 0.5.
    const std::pair<float, float> offsets[] = {{0, 10},  {0.75f, 15},    {1.9f, 20},
                                               {2, 100}, {2.6875f, 150}, {3.5f, 200}};
    // Setting the animation again restarts it, so each time counts from zero. The offsets are
    // added to the mover's resting x of -100. They pass 15, halfway from 10 to 20, hold 20 until
    // the jump to 100 at two seconds, follow the Bezier through 150 and stay at 200 after the last
    // key.
    for (const auto& [time, offset] : offsets) {
        figure_->setAnimation(0, "curves", false);
        figure_->update(time);
        EXPECT_NEAR(placeOf("mover").x, -100 + offset, 0.01f) << "at " << time;
    }
}

TEST_F(SkeletonNodeTest, AnAnimationTakesItsChangesAlongButLeavesTheGames) {
    // Neither animation below changes the face, so this colour must survive both.
    slot("face").setColor({1, 1, 1, 0});
    figure_->setAnimation(0, "blink", false);
    EXPECT_EQ(slot("eyes").attachment()->name(), "open");
    figure_->update(0.5f);
    EXPECT_EQ(slot("eyes").attachment()->name(), "shut");
    EXPECT_EQ(slot("eyes").color(), (ColorF{1, 0.5f, 1, 0.5f}));
    EXPECT_POINT(placeOf("hand"), 95, 90);
    figure_->update(5);
    EXPECT_EQ(slot("eyes").attachment(), nullptr);

    // Starting another animation undoes what "blink" did to the eyes and the hand, even though
    // "blink" had already run out.
    figure_->setAnimation(0, "spin", true);
    EXPECT_EQ(slot("eyes").attachment()->name(), "open");
    EXPECT_EQ(slot("eyes").color(), ColorF{});
    EXPECT_POINT(placeOf("hand"), 95, 70);
    EXPECT_EQ(slot("face").color().a, 0);
}

TEST_F(SkeletonNodeTest, AQueuedAnimationWaitsForTheEndOfTheLoop) {
    figure_->addAnimation(0, "aniLoop", true);
    EXPECT_EQ(figure_->currentAnimation(), "aniLoop");
    figure_->update(4.5f);
    figure_->addAnimation(0, "blink", false);
    figure_->addAnimation(0, "spin", false);
    // At 5.75 seconds the running loop is not over yet, so the queue still waits; at 6.25 its end
    // has passed and "blink" takes over.
    figure_->update(1.25f);
    EXPECT_EQ(figure_->currentAnimation(), "aniLoop");
    figure_->update(0.5f);
    EXPECT_EQ(figure_->currentAnimation(), "blink");
    figure_->setTimeScale(0.5f);
    // Half speed turns 3.5 seconds into 1.75, enough to finish "blink" and leave one second for
    // the spin, which by then stands at 90 degrees.
    figure_->update(3.5f); // What is left of the step carries over into the spin.
    EXPECT_FLOAT_EQ(figure_->findBone("mover")->pose.rotation, 90);

    figure_->update(60);
    figure_->addAnimation(0, "curves", false);
    // The resting x of -100 plus the curve's first offset of 10.
    EXPECT_POINT(placeOf("mover"), -90, -60); // Behind a finished animation it starts at once.

    figure_->addAnimation(0, "blink", false);
    figure_->setAnimation(0, "aniLoop", true);
    figure_->update(60);
    EXPECT_EQ(figure_->currentAnimation(), "aniLoop") << "setting drops the queue";
}

TEST_F(SkeletonNodeTest, ASkinSwapsOnlyWhatTheOldOneSupplied) {
    figure_->setSkin("dyed");
    EXPECT_EQ(regionOf("face"), "right");
    figure_->setSkin("plain");
    EXPECT_EQ(regionOf("face"), "left");

    // The face now shows something that the current skin did not supply, so changing the skin must
    // leave it. Only the return to the setup pose looks the face up in the new skin.
    slot("face").setAttachment(slot("palm").attachment());
    figure_->setSkin("dyed");
    EXPECT_EQ(regionOf("face"), "palm");
    figure_->setToSetupPose();
    EXPECT_EQ(regionOf("face"), "right");
}

TEST_F(SkeletonNodeTest, UnknownNamesAreLoggedAndSkipped) {
    figure_->setSkin("dyed");
    figure_->setAnimation(0, "spin", true);
    const support::LogCapture log;
    figure_->setSkin("striped");
    figure_->setAnimation(0, "fly", true);
    figure_->addAnimation(1, "swim", true);
    figure_->update(1);
    // One line each for the skin, the set animation and the queued one; the update adds none, and
    // the earlier skin and animation remain.
    EXPECT_THAT(log.lines(), testing::SizeIs(3));
    EXPECT_EQ(figure_->skin(), "dyed");
    EXPECT_EQ(figure_->currentAnimation(), "spin");
}

TEST_F(SkeletonNodeTest, TheBoxHoldsWhatIsOnShow) {
    figure_->setPosition({500, 300});
    figure_->setAnchor(kAnchorMiddle);
    figure_->setScale(2);
    // Without the position and the doubling, the box runs from (-16, -25) to (30, 48) in skeleton
    // units.
    EXPECT_EQ(figure_->boundingBox(), Rect(468, 250, 92, 146)) << "face, eyes and fence, but no blank region";
}

TEST_F(SkeletonNodeTest, NodesThatShareDataDoNotAffectEachOther) {
    const auto data = SkeletonData::load("figure/skeleton.json", Atlas::load("figure/skeleton.atlas"));
    figure_ = SkeletonNode::createWithData(data);
    SkeletonNode* other = SkeletonNode::createWithData(data);
    // The picture is laid over the other node's region only, so a region's picture must not be
    // kept in the shared data.
    other->findSlot("palm")->region()->cover(other->atlas().pages().front());
    other->setSkin("dyed");
    other->setAnimation(0, "curves", false);

    EXPECT_TRUE(other->findSlot("palm")->hasPicture());
    EXPECT_FALSE(slot("palm").hasPicture());
    EXPECT_EQ(regionOf("face"), "left");
    EXPECT_POINT(placeOf("mover"), -100, -60);
}

using SkeletonDrawingTest = support::PixelTest;

// The page's left half is red above green, so red in the upper part of the face proves that it is
// not upside down.
TEST_F(SkeletonDrawingTest, DrawsUprightFromAnHdPageTintedBySlotAndNode) {
    Files::get().setSearchPaths({"hd/", support::fixturesDir() + "rigs/"});
    package("hd/page.png", *support::paintImage(64, 32, [](int column, int row) {
                return column >= 32 ? kWhite : row < 16 ? support::kRed : support::kGreen;
            }));
    SkeletonNode* figure = SkeletonNode::create("figure");
    figure->setPosition({100, 100});
    figure->setOpacity(128);
    figure->findSlot("eyes")->setColor({0, 1, 1, 0.5f});
    scene_->addChild(figure);

    const auto picture = shot();
    EXPECT_PIXEL(picture, 112, 112, Color{128, 0, 0});
    EXPECT_PIXEL(picture, 88, 88, Color{0, 128, 0});
    // White tinted to cyan at half the slot's alpha and half the node's opacity: 255 / 4, rounded
    // to 64, over black.
    EXPECT_PIXEL(picture, 100, 140, Color{0, 64, 64});
    EXPECT_PIXEL(picture, 30, 40, kBlack) << "a blank region draws nothing";
}

// One column in four is white, so an even blend gives 255 / 4, or 64, at every pixel. At the
// larger scale, neighbouring pixels must still differ.
TEST_F(SkeletonDrawingTest, ATinyFigureBlendsItsThinLinesAndALargeOneKeepsThemSharp) {
    Files::get().setSearchPaths({"hd/", support::fixturesDir() + "rigs/"});
    package("hd/page.png",
            *support::paintImage(64, 32, [](int column, int) { return column % 4 ? kBlack : kWhite; }));
    SkeletonNode* figure = SkeletonNode::create("figure");
    figure->setPosition({100, 100});
    scene_->addChild(figure);

    figure->setScale(0.2f);
    const auto tiny = shot();
    for (const int x : {98, 99, 100, 101})
        EXPECT_PIXEL(tiny, x, 100, Color{64, 64, 64});

    figure->setScale(0.5f);
    const auto large = shot();
    EXPECT_NE(large->colorAt({99.5f, 100.5f}), large->colorAt({100.5f, 100.5f}));
}

} // namespace
