/*
 * Dresses a rigged figure and checks it through screenshots, region names and slot boxes. A
 * picture can be stretched over a slot's present attachment, keep its own size in a new region, or
 * come from another skin of the skeleton. changeDisplay brings pictures into a shared texture
 * cache, and clearDisplayTexs drops those that no slot can show any more, so the order of the two
 * matters. The last test builds whole pets from rows of the petmodel table.
 */
#include "Layer/SpineUtils.h"

#include "Layer/DressedPet.h"
#include "SpineNode.h"
#include "graphics/TextureCache.h"
#include "scene/Scene.h"
#include "support/RigTest.h"

using namespace velmira;
using namespace support;

namespace {

class DressingTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        figure_ = SpineNode::createWithFile("figure/skeleton.json", "figure/skeleton.atlas");
        figure_->setPosition({400, 300});
        scene_->addChild(figure_);
    }

    SpineNode* figure_ = nullptr;
};

TEST_F(DressingTest, APictureIsStretchedUprightOverARegionOrAMesh) {
    EXPECT_PIXEL(screenshot(), 310, 250, kBlack);
    SpineUtils::changeDisplay(figure_, "palm", "quadrants.png"); // 290..370 by 220..260
    SpineUtils::changeDisplay(figure_, "flag", "quadrants.png"); // 210..250 by 220..260
    for (const char* slot : {"fence", "bare", "lost"})
        SpineUtils::changeDisplay(figure_, slot, "wide.png");
    tolerateFailures();
    SpineUtils::changeDisplay(figure_, "palm", "lost.png");

    const auto shot = screenshot();
    // The picture's quadrants run red, green, blue, white from the upper left, row by row; hits in
    // opposite corners prove it is neither mirrored nor turned.
    EXPECT_PIXEL(shot, 292, 257, kRed);
    EXPECT_PIXEL(shot, 367, 222, kWhite);
    EXPECT_PIXEL(shot, 240, 250, kGreen);
    EXPECT_PIXEL(shot, 220, 230, kBlue);
    // The other slots still show their own parts of the atlas.
    EXPECT_PIXEL(shot, 400, 300, kRed);
    EXPECT_PIXEL(shot, 400, 340, kBlue);
}

TEST_F(DressingTest, APictureIsHeldOnlyWhileASlotCanShowIt) {
    SpineUtils::changeDisplay(figure_, "palm", "quadrants.png");
    SpineUtils::changeDisplay(figure_, "palm", "wide.png");
    SpineUtils::clearDisplayTexs();
    EXPECT_FALSE(TextureCache::get().contains("quadrants.png"));
    EXPECT_PIXEL(screenshot(), 330, 240, kGreen);

    // While the figure lives, its slot still shows wide.png, so the first clearing had to leave
    // that picture alone.
    figure_->removeFromParent();
    runFrames(2);
    SpineUtils::clearDisplayTexs();
    EXPECT_FALSE(TextureCache::get().contains("wide.png"));
}

TEST_F(DressingTest, OneSlotCanTakeAnotherSkinsAttachment) {
    const auto region = [&] { return figure_->findSlot("face")->region()->name(); };
    SpineUtils::changeSkin(figure_, "plain", "face");
    // Succeeds even when the slot was just given the same attachment.
    EXPECT_TRUE(figure_->replacementParts("plain", "face"));
    EXPECT_FALSE(figure_->replacementParts("", "face"));
    EXPECT_FALSE(figure_->replacementParts("dyed", "lost"));
    EXPECT_EQ(region(), "left");
    EXPECT_TRUE(figure_->replacementParts("dyed", "face"));
    EXPECT_EQ(region(), "right");
    SpineUtils::changeSkin(figure_, "default", "face");
    EXPECT_EQ(region(), "left");

    figure_->setSkin("dyed");
    EXPECT_FALSE(figure_->replacementParts("default", "eyes"))
        << "the current skin has nothing for that slot";
    EXPECT_TRUE(figure_->replacementParts("default", "face"));
    EXPECT_EQ(region(), "left");
}

TEST_F(DressingTest, APointIsInASlotInsideItsTurnedQuadOnly) {
    const Slot* palm = figure_->findSlot("palm");
    EXPECT_TRUE(SpineUtils::isPointInSlot(palm, {291, 221}));
    EXPECT_FALSE(SpineUtils::isPointInSlot(palm, {290, 240}));
    // The slot turns about the bone at (300, 240). Seen from there, (285, 295) is (-15, 55), which
    // turns back to about (28, 49.5), beyond the half height of 20; it is still inside the upright
    // box round the turned quad, so a box test would accept it.
    turnMover(*figure_, 45);
    EXPECT_TRUE(SpineUtils::isPointInSlot(palm, {345, 285}));
    EXPECT_FALSE(SpineUtils::isPointInSlot(palm, {285, 295}));
    EXPECT_FALSE(SpineUtils::isPointInSlot(palm, {355, 225}));
}

TEST_F(DressingTest, ASlotsBoxIsTrueAtNegativeCoordinates) {
    figure_->setScale(2, 1);
    // The flag begins 190 left of the figure's origin at x = 400; doubled, that is 400 - 380 = 20,
    // and its width goes from 40 to 80.
    EXPECT_EQ(figure_->getBoundingBoxBySold("flag"), Rect(20, 220, 80, 40));
    EXPECT_EQ(figure_->getBoundingBoxBySold("bare"), Rect());
    EXPECT_EQ(figure_->getP1("bare"), (Vec2{10, 5}));
}

TEST_F(DressingTest, ANewRegionKeepsThePicturesSizeAndAFadingCopyCoversIt) {
    EXPECT_FALSE(figure_->changeSkin("bare", "wide.png"));
    ASSERT_TRUE(figure_->changeSkin("flag", "wide.png"));
    ASSERT_TRUE(figure_->changeSkin("palm", "quadrants.png"));
    // Each box keeps its slot's centre and takes the picture's size: 80 wide round x = 230, 40
    // wide round x = 330.
    EXPECT_EQ(figure_->getBoundingBoxBySold("flag"), Rect(190, 220, 80, 40));
    EXPECT_EQ(figure_->getBoundingBoxBySold("palm"), Rect(310, 220, 40, 40));

    turnMover(*figure_, 90);
    figure_->soldPlayAction("palm");
    // With the slot emptied, the red pixel can only come from the fading copy.
    figure_->findSlot("palm")->setAttachment(nullptr);
    EXPECT_PIXEL(screenshot(), 290, 260, kRed);
    runSeconds(3.1f);
    EXPECT_PIXEL(screenshot(), 290, 260, kBlack);
}

class DressedPetTest : public RigTest {
protected:
    static bool wears(SkeletonNode& pet, std::string_view slot, std::string_view picture) {
        // load() would fetch a picture that is not cached yet, so a test for absence has to ask
        // contains() instead.
        return pet.findSlot(slot)->region()->texture() == TextureCache::get().load(picture);
    }
};

TEST_F(DressedPetTest, WearsTheSavedLook) {
    package("petA/necklace/3.png", *quadrants(8));
    package("petC/tail/2.png", *quadrants(8));
    sqlUpdate("update petmodel set skinname = 'skin04', hair = 1, tail = 2, headwear = -1");
    sqlUpdate("update petmodel set necklace = 3 where name = 'petA'");

    SkeletonNode& cat = *createDressedPet("petA");
    EXPECT_EQ(cat.currentAnimation(), "aniLoop");
    EXPECT_EQ(cat.skin(), "skin04");
    EXPECT_TRUE(wears(cat, "petA_hair_1", "petA/hair/1.png"));
    EXPECT_TRUE(wears(cat, "petA_tail_1", "petA/tail/2.png"));
    EXPECT_TRUE(wears(cat, "petA_necklace_1", "petA/necklace/3.png"));
    EXPECT_FALSE(cat.findSlot("petA_headwear_1")->hasPicture());

    EXPECT_TRUE(wears(*createDressedPet("petC"), "petC_hair_1", "petC/hair/1.png"));
    EXPECT_FALSE(TextureCache::get().contains("petC/tail/2.png")) << "the squirrel keeps its own tail";

    sqlUpdate("delete from petmodel");
    EXPECT_EQ(createDressedPet("petB")->skin(), "");
}

} // namespace
