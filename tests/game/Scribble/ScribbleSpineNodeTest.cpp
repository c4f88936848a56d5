/*
 * Checks canvases that are bound to slots of a skeleton: each follows its bone while the figure
 * moves, turns and scales, and what is painted on it appears through the slot. Points are given in
 * the space of the bone and turned into world points by onMover, so one pair of numbers serves
 * every pose. Binding goes through SlotCanvases, which also removes a canvas by its slot's name.
 * The cache that keeps canvases by name is tested apart from the figure.
 */
#include "Scribble/ScribbleSpineNode.h"

#include "Layer/SlotCanvases.h"
#include "animation/SkeletonNode.h"
#include "scene/Scene.h"
#include "support/RigTest.h"

using namespace velmira;
using namespace support;

namespace {

using BrushType = Scribble::BrushType;

class ScribbleSpineNodeTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        figure_ = SkeletonNode::create("figure");
        figure_->setPosition({400, 300});
        scene_->addChild(figure_);
        holder_ = Node::create();
        // Away from the origin, so a canvas placed without regard to its parent's position would
        // miss its slot.
        holder_->setPosition({70, 110});
        scene_->addChild(holder_, 1);
    }

    ScribbleSpineNode* bind(std::string_view slot, bool fill = false) {
        auto* canvas = canvases_.bind(figure_, slot, "quadrants.png", BrushType::Paint, fill, *holder_);
        canvas->useBrush("dot.png", BrushType::Paint, 1);
        return canvas;
    }

    /// The world point of a place in the space of the bone "mover".
    Vec2 onMover(Vec2 place) const {
        return figure_->toWorld(figure_->findBone("mover")->toSkeleton * place);
    }

    SkeletonNode* figure_ = nullptr;
    Node* holder_ = nullptr;
    SlotCanvases canvases_;
};

TEST_F(ScribbleSpineNodeTest, FollowsARegionAtEveryAngleAndNeverTurnsOnAMesh) {
    const Node* region = bind("palm");
    const Node* mesh = bind("flag");
    for (const float degrees : {0, 30, 90, 120, 180, 270}) {
        SCOPED_TRACE(degrees);
        turnMover(*figure_, degrees);
        runFrames(1);
        // Node rotation runs clockwise and bone angles the other way, so their sum must be a
        // multiple of 360, which remainder() turns into 0. The slot centres lie 30 right and 70
        // left of the bone.
        EXPECT_NEAR(std::remainder(region->rotation() + degrees, 360), 0, 0.01f);
        EXPECT_LE(region->toWorld({}).distanceTo(onMover({30, 0})), 0.01f);
        EXPECT_EQ(mesh->rotation(), 0);
        EXPECT_LE(mesh->toWorld({}).distanceTo(onMover({-70, 0})), 0.01f);
    }
}

TEST_F(ScribbleSpineNodeTest, AStrokeLandsUprightUnderTheFinger) {
    // In the upper left quadrant of the region and of the mesh.
    for (const auto& [slot, place] : {std::pair{"palm", Vec2{10, 12}}, std::pair{"flag", Vec2{-82, 12}}}) {
        ScribbleSpineNode* canvas = bind(slot);
        for (const float degrees : {0, 35, 90, 180}) {
            SCOPED_TRACE(fmt::format("{} at {}", slot, degrees));
            // The stroke of the pose before would otherwise still be there.
            canvas->resetCanvas();
            figure_->setPosition({500 + degrees, 400});
            figure_->setScale(1 + degrees / 360);
            turnMover(*figure_, degrees);
            canvas->paint(onMover(place), onMover(place + Vec2{4, 0}));

            const auto shot = screenshot();
            EXPECT_THAT(shot->colorAt(onMover(place)), IsColor(kRed));
            EXPECT_THAT(shot->colorAt(onMover(place - Vec2{0, 24})), IsColor(kBlack));
        }
    }
}

TEST_F(ScribbleSpineNodeTest, ShowsOnlyThroughItsSlotAndOutlivesItselfThere) {
    bind("palm", true);
    runFrames(1);
    EXPECT_PIXEL(screenshot(), 310, 250, kRed);
    figure_->setVisible(false);
    // A canvas drawn as a node of its own would still show here.
    EXPECT_THAT(std::ranges::count(screenshot()->pixels(), kBlack), 960 * 640);

    figure_->setVisible(true);
    canvases_.remove("palm");
    runFrames(2);
    EXPECT_PIXEL(screenshot(), 350, 230, kWhite);
}

TEST_F(ScribbleSpineNodeTest, EveryEnabledCanvasHearsTheSameTouch) {
    bind("palm")->enable();
    bind("flag")->enable();
    // The touch begins over the flag and ends over the palm, and both take the colour of their own
    // quadrant.
    drag({220, 250}, {350, 250});
    EXPECT_PIXEL(screenshot(), 220, 250, kRed);
    EXPECT_PIXEL(screenshot(), 350, 250, kGreen);
}

TEST_F(ScribbleSpineNodeTest, TheCacheKeepsACanvasByName) {
    const RefPtr<ScribbleSpineNode> first = ScribbleSpineNode::create({8, 8}, "paw");
    // A name already in the cache wins over the size asked for.
    EXPECT_EQ(ScribbleSpineNode::create({16, 16}, "paw"), first);
    ScribbleSpineNode::create({8, 8}, "ear");
    ScribbleSpineNode::removeScribbleNodeInCache("paw");
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("paw"), nullptr);
    // Given "paw", this drops "ear" as well.
    ScribbleSpineNode::clearScribbleNodeInCache("paw");
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("ear"), nullptr);
}

} // namespace
