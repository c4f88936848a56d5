/*
 * Feeds finger touches to a sticker and reads back its box, scale, rotation and place among the
 * stage's children. The fixture puts one sticker at kStart, and most points in the tests are
 * offsets from there. The last test reaches the same dragging through a MakeObj, which makes the
 * sticker itself and holds it as a child.
 */
#include "controls/MoveScaleSprite.h"
#include "Component/MakeObj.h"
#include "core/Files.h"
#include "graphics/Image.h"
#include "scene/Input.h"
#include "support/StageTest.h"

namespace velmira {
namespace {

using namespace support;

constexpr Vec2 kStart{300, 400};

class MoveScaleSpriteTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        sticker_ = addSticker();
    }

    /// It is 96 points square.
    MoveScaleSprite* addSticker() {
        MoveScaleSprite* sticker = show(MoveScaleSprite::create("common/btn_next.png"));
        sticker->setPosition(kStart);
        return sticker;
    }
    // Takes the finger's id, so two fingers can be down at once; a finger has to be moved and
    // ended under the id it began with.
    static void finger(int id, TouchPhase phase, Vec2 point) { Input::get().touch(phase, id, point); }
    Vec2 middle() const { return sticker_->boundingBox().centre(); }

    // Holds a counted reference, so isRunning() can still be asked after the sticker has left the
    // stage.
    RefPtr<MoveScaleSprite> sticker_;
};

TEST_F(MoveScaleSpriteTest, OneFingerBringsItToTheFrontAndDragsItWithItsGhost) {
    // The second sticker spans x 312 to 408 and the first 252 to 348, so they overlap, but the
    // touch at 270 meets only the first.
    addSticker()->setPosition(kStart + Vec2{60, 0});
    const Node* ghost = sticker_->childByTag(MoveScaleSprite::kGhostTag);
    EXPECT_FALSE(reachesStage({270, 420}));
    EXPECT_EQ(stage_->children().back(), sticker_.get());
    EXPECT_POINT(middle(), kStart);

    sticker_->setIsClipe(true);
    // The finger lands {40, -20} off the middle and rises 120. The middle must rise by the same
    // 120, from 400 to 520, and not jump to the finger.
    touchDown({340, 380});
    touchMove({340, 500});
    EXPECT_TRUE(ghost->isVisible());
    touchUp();
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_POINT(middle(), 300, 520);

    EXPECT_TRUE(reachesStage({240, 520}));
    sticker_->setIsAllowTouch(false);
    EXPECT_TRUE(reachesStage(middle()));
}

TEST_F(MoveScaleSpriteTest, TwoFingersScaleItWithinItsLimitsAndTurnItAboutTheFirst) {
    const Vec2 pivot = kStart + Vec2{-20, 0};
    finger(1, TouchPhase::Began, pivot);
    finger(2, TouchPhase::Began, pivot + Vec2{200, 0});
    // The fingers begin 200 apart. A distance of 400 would give 2 and is held at 1.2, 20 would
    // give 0.1 and is held at 0.3, and 100 gives 0.5. The last case shows that the scale is
    // reckoned from the starting distance, not from the scale just held back.
    for (const auto& [distance, scale] : {std::pair{400.f, 1.2f}, {20.f, 0.3f}, {100.f, 0.5f}}) {
        finger(2, TouchPhase::Moved, pivot + Vec2{distance, 0});
        EXPECT_POINT(sticker_->scale(), scale, scale);
    }
    // The distance stays 100, so the scale stays 0.5 while the line between the fingers makes a
    // quarter turn. The middle began 20 right of the pivot; halved and turned, that is 10 above
    // it.
    finger(2, TouchPhase::Moved, pivot + Vec2{0, 100});
    EXPECT_NEAR(sticker_->rotation(), -90, 0.01f);
    EXPECT_POINT(middle(), pivot + Vec2{0, 10});
    EXPECT_TRUE(reachesStage(pivot)) << "a third finger is not taken";

    finger(1, TouchPhase::Ended, pivot);
    // With the first finger gone, the second drags alone: 50 sideways moves the middle by 50 and
    // leaves the scale as it was.
    finger(2, TouchPhase::Moved, pivot + Vec2{50, 100});
    EXPECT_POINT(middle(), pivot + Vec2{50, 10});
    EXPECT_POINT(sticker_->scale(), 0.5f, 0.5f);
}

TEST_F(MoveScaleSpriteTest, FingersThatStartOnOnePointGiveTheLargestScale) {
    finger(1, TouchPhase::Began, kStart);
    finger(2, TouchPhase::Began, kStart);
    // The starting distance is zero, so there is no ratio to take; the upper limit is expected in
    // its place.
    finger(2, TouchPhase::Moved, kStart);
    EXPECT_POINT(sticker_->scale(), 1.2f, 1.2f);
}

TEST_F(MoveScaleSpriteTest, ItGoesOnlyWhenLetGoWhollyOutsideItsArea) {
    // This puts the sticker's left edge at 552 - 48 = 504, and the next drag puts it at 528. The
    // area's border must lie between the two.
    drag(kStart, kStart + Vec2{252, 0});
    runSeconds(0.5f);
    ASSERT_TRUE(sticker_->isRunning());

    touchDown(middle());
    touchMove(middle() + Vec2{24, 0});
    // A cancelled touch has to count as letting go. The sticker then shrinks before it leaves, so
    // it is looked at once on the way and once after.
    Input::get().cancelTouches();
    runSeconds(0.1f);
    EXPECT_LT(sticker_->scale().x, 0.7f);
    runSeconds(0.15f);
    EXPECT_FALSE(sticker_->isRunning());
}

TEST_F(MoveScaleSpriteTest, AComposersStickerStartsOnItsCardAndGoesWhenDraggedOffIt) {
    data_.write("card/party/3.png", *Image(40, 40, kWhite).encode(Image::Format::Png));
    Files::get().setSearchPaths({data_.path()});
    constexpr Vec2 kCard{600, 150};
    MakeObj* composer = show(MakeObj::create());
    composer->setPosition({50, 20});
    composer->setName("party");
    composer->setMakeObjPoint(kCard);
    composer->addSticker(3);

    // The second drag starts at 216, where the first one left the sticker, and 24 points more are
    // enough to lose it.
    for (const auto& [from, to, stickers] : {std::tuple{0.f, 216.f, 1U}, {216.f, 240.f, 0U}}) {
        drag(kCard + Vec2{from, 0}, kCard + Vec2{to, 0});
        runSeconds(0.3f);
        EXPECT_EQ(composer->children().size(), stickers);
    }
}

} // namespace
} // namespace velmira
