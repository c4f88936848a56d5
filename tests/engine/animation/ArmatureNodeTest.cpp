/*
 * Tests ArmatureNode on a small rig that the fixture loads through the shared ArmatureCache. Each
 * test plays movements or swaps displays, advances time and reads the result from the bones'
 * display nodes. The puppet stands at (300, 200), and the expected points are in world
 * coordinates.
 */
#include "animation/ArmatureNode.h"

#include "animation/ArmatureCache.h"
#include "core/Files.h"
#include "scene/Actions.h"
#include "scene/Scene.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

constexpr auto kFile = "puppet.ExportJson";

class ArmatureNodeTest : public support::PixelTest {
protected:
    void SetUp() override {
        Files::get().setSearchPaths({support::fixturesDir() + "rigs/"});
        package("page.png", Image(32, 16, kWhite));
        ASSERT_TRUE(ArmatureCache::get().addFile(kFile));
        puppet_ = ArmatureNode::create("puppet");
        puppet_->setPosition({300, 200});
    }

    ArmatureBone& bone(std::string_view name) const { return *puppet_->findBone(name); }

    Vec2 centreOf(std::string_view name) const {
        const Node& display = *bone(name).displayNode();
        return display.toWorld(display.contentSize().centre());
    }

    RefPtr<ArmatureNode> puppet_;
};

TEST_F(ArmatureNodeTest, DisplaysFollowNestedBonesAndDrawByZ) {
    EXPECT_POINT(centreOf("hand"), 380, 250);
    puppet_->play(0);
    puppet_->update(5); // A second into the third loop, the arm has turned from 90 to 180 degrees.
    // The arm's pivot works out at (400, 200): the hand's offset (-20, 50) turns by 90 degrees
    // into (-50, -20).
    EXPECT_POINT(centreOf("hand"), 350, 180);
    puppet_->stop();
    // A stopped puppet must hold its pose, so this half second may not move the arm.
    puppet_->update(0.5f);
    EXPECT_POINT(centreOf("arm"), 390, 200);
    EXPECT_EQ(puppet_->children().back(), &bone("arm"));
}

TEST_F(ArmatureNodeTest, AMovementSwitchesAndFadesItsOwnDisplaysOnly) {
    puppet_->play("vanish");
    puppet_->update(0.75f);
    EXPECT_EQ(bone("arm").displayIndex(), 1);
    // A quarter of full opacity: 255 / 4, rounded.
    EXPECT_EQ(bone("arm").displayNode()->displayedColor().a, 64);
    EXPECT_EQ(bone("hand").displayNode()->displayedColor().a, 255);
    puppet_->update(9);
    EXPECT_EQ(bone("arm").displayNode(), nullptr);
    EXPECT_FALSE(puppet_->isPlaying());

    // This choice is the game's own, so the next movement must leave it alone while it restores
    // the arm that the last one faded and hid.
    bone("hand").selectDisplay(kNoDisplay);
    puppet_->play("swing");
    EXPECT_EQ(bone("arm").displayNode()->displayedColor().a, 255);
    EXPECT_EQ(bone("hand").displayNode(), nullptr);
}

TEST_F(ArmatureNodeTest, AnyNodeCanBeADisplayAndRunActions) {
    scene_->addChild(puppet_);
    bone("hand").setDisplay(0, Node::create());
    EXPECT_POINT(centreOf("hand"), 380, 250);
    bone("hand").displayNode()->runAction(moveBy(0.5f, {10, 0}));
    support::runSeconds(1);
    // The action moves by 10 along the bone's x axis, which the arm's 90 degrees point upwards.
    EXPECT_POINT(centreOf("hand"), 380, 260);

    bone("hand").removeDisplay(0);
    bone("hand").selectDisplay(0);
    EXPECT_THAT(bone("hand").children(), testing::IsEmpty());
}

TEST_F(ArmatureNodeTest, OutlivesItsFileAndSkipsUnknownNames) {
    ArmatureCache::get().removeFile(kFile);
    puppet_->play("swing");
    const support::LogCapture log;
    EXPECT_EQ(ArmatureNode::create("puppet"), nullptr);
    puppet_->play(2);
    puppet_->play("fly");
    // One line each for the failed create, the index 2 and the name "fly"; the valid "swing" was
    // played before the capture began.
    EXPECT_THAT(log.lines(), testing::SizeIs(3));
    EXPECT_EQ(puppet_->currentMovement(), "swing");
}

} // namespace
