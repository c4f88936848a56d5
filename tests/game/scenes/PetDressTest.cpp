/*
 * Dresses a pet from three boxes and takes snapshots, then compares what the skeleton wears with
 * what the tables and coin count hold. Settings left by the make-over decide how the pet arrives,
 * so they are written before the scene opens. A choice goes from an opened box to an option, and
 * the first one in each box pays a coin for that visit. Entering again starts a new visit.
 */
#include "scenes/PetDress.h"

#include "controls/IconBoxLayer.h"
#include "graphics/Image.h"
#include "scene/Sprite.h"
#include "support/DressingRoomTest.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;
using namespace velmira;

namespace {

// The order is that of the boxes: box 1 holds tailwear, box 3 headwear.
constexpr const char* kCategories[] = {"tailwear", "necklace", "headwear"};

class PetDressTest : public DressingRoomTest<PetDress, SceneId::DressUp> {
protected:
    PetDressTest() { launch(); }

    SkeletonNode& skeleton() const override { return *childOf<SkeletonNode>(*modelLayer()); }

    // The layer is recognised by the skeleton among its children. The result is dereferenced
    // unchecked, so the scene must already hold a pet.
    Node* modelLayer() const {
        return *std::ranges::find_if(scene->children(),
                                     [](const auto& child) { return childOf<SkeletonNode>(*child); });
    }

    Vec2 boxPlace(int index) const { return scene->childByTag(PetDress::kBoxTag + index)->position(); }

    // The same tap opens and closes a box. Its place is worked out on each call, because the boxes
    // move.
    void toggleBox(int index) const {
        const Node* button =
            scene->childByTag(PetDress::kBoxTag + index)->childByTag(IconBoxLayer::kButtonTag + index);
        tap(button->toWorld(button->contentSize().pointAt({0.5f, 0.75f})));
        runSeconds(3.2f);
    }

    static void choose(int number) {
        tapTag(tag::kOptionItem + number);
        runSeconds(2);
    }
};

TEST_F(PetDressTest, ThePetArrivesInItsMakeOverUnlessItComesFromTheRoom) {
    // The style needs both the hair flag and an entry from elsewhere than the room. petB comes
    // from the room and falls back to "skin01"; petD lacks the flag and keeps its skin without the
    // style.
    struct Case {
        const char* pet;
        bool fromRoom;
        bool hairSet;
        const char* skin;
        bool styled;
    };
    for (const Case& each : {Case{"petA", false, true, "skin04", true},
                             {"petC", false, true, "skin04", true},
                             {"petB", true, true, "skin01", false},
                             {"petD", false, false, "skin04", false}}) {
        SCOPED_TRACE(each.pet);
        settings().setString(key::kSkin, "skin04");
        settings().setInt(key::kHairIndex, 3);
        settings().setBool(key::kSetHair, each.hairSet);
        settings().setBool(key::kDressEnter, each.fromRoom);
        enterWith(each.pet);
        EXPECT_EQ(skeleton().skin(), each.skin);
        EXPECT_EQ(wears("hair", 3), each.styled);
        // Entering uses the flag up, whatever its value was.
        EXPECT_FALSE(settings().getBool(key::kSetHair));
    }

    // After a drier that missed the pet there is no picture to ask for.
    settings().setBool(key::kSetHair, true);
    settings().setInt(key::kHairIndex, 0);
    enterWith("petA");
}

TEST_F(PetDressTest, EachBoxDressesItsOwnPartAndPaysOnceAVisit) {
    enterWith("petC");
    for (int box = 1; box <= 3; ++box) {
        const char* category = kCategories[box - 1];
        toggleBox(box);
        // An open box hangs 150 lower per number, box 3 at -450, while the next one in the circle
        // steps 300 aside: after box 3 that is box 1.
        EXPECT_POINT(boxPlace(box), 0, -150.f * box);
        EXPECT_POINT(boxPlace(box % 3 + 1), 300, 0);
        for (const int number : {0, 2}) {
            choose(number);
            EXPECT_TRUE(wears(category, number)) << category;
            EXPECT_EQ(stored(category), number) << category;
            // Both choices in a box together pay one coin, so after box 2 the count is 2.
            EXPECT_EQ(coins::count(), box);
        }
        toggleBox(box);
        for (int each = 1; each <= 3; ++each)
            EXPECT_POINT(boxPlace(each), 0, 0);
    }

    enterWith("petC");
    EXPECT_FALSE(wears("necklace", 2));
    toggleBox(2);
    choose(1);
    // Three coins came from the first visit and one from this one, although the necklace had paid
    // before.
    EXPECT_EQ(coins::count(), 4);
}

TEST_F(PetDressTest, APricedPieceIsWornOnceItIsBoughtAndIsChargedOnce) {
    sqlUpdate("update petAopt set state = 7, coin = 5 where name = 'headwear' and num = 1");
    enterWith("petA");
    toggleBox(3);
    haggle([] { choose(1); }, [this] { return stored("headwear") != 0 || wears("headwear", 1); });
    EXPECT_TRUE(wears("headwear", 1));
    EXPECT_EQ(stored("headwear"), 1);
    EXPECT_EQ(coins::count(), 1) << "only the category's own coin";

    // Another piece is put on first, so that the later check cannot pass on a value left from the
    // purchase.
    choose(2);
    relaunch();
    enterWith("petA");
    toggleBox(3);
    choose(1);
    EXPECT_EQ(stored("headwear"), 1);
    EXPECT_EQ(coins::count(), 2);
}

TEST_F(PetDressTest, RandomOutfitsUseEveryPieceAndNeitherPayNorBuy) {
    enterWith("petB");
    std::set<int> seen;
    for (int round = 0; round < 20; ++round) {
        // Calling the handler directly spares the wait for a tap, so twenty rounds run at once.
        scene->onBtnRtn(tag::kRandom);
        for (const char* category : kCategories) {
            const int number = stored(category);
            seen.insert(number);
            EXPECT_TRUE(wears(category, number));
            EXPECT_EQ(sqlNumber(fmt::format("select selnum from petBtool where name = '{}'", category)),
                      number);
        }
    }
    runSeconds(2);
    // The set gathers the numbers of all three categories together. Number 0 must never come up.
    EXPECT_EQ(seen, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(coins::count(), 0);
    EXPECT_EQ(sqlNumber("select count(*) from petBopt where state = 8"), 0);
}

TEST_F(PetDressTest, SnapshotsHangUprightInTheFramesInTurn) {
    enterWith("petA");
    // A flag in place of the pet, since any flip or shift shows on it.
    skeleton().setVisible(false);
    Node* model = modelLayer();
    // Red and blue meet corner to corner at (480, 320), red at the upper left, so a flipped or
    // shifted picture puts the wrong colour beside the centre.
    model->addChild(solidSprite(kRed, {330, 320, 150, 150}));
    model->addChild(solidSprite(kBlue, {480, 170, 150, 150}));
    for (int photo = 0; photo < 4; ++photo)
        tapTag(tag::kPhoto);
    // Four photos have filled the four frames. Green now covers red, so the fifth photo can be
    // told apart when it takes the first frame again.
    model->addChild(solidSprite(kGreen, {330, 320, 150, 150}));
    tapTag(tag::kPhoto);

    const auto wall = screenshot();
    for (bool first = true; const Vec2 frame : {Vec2{116, 437}, {300, 553}, {682, 542}, {730, 405}}) {
        // The exchange yields true once, so green is expected in the first frame and red in the
        // other three.
        EXPECT_PIXEL(wall, frame.x - 8, frame.y + 8, std::exchange(first, false) ? kGreen : kRed);
        EXPECT_PIXEL(wall, frame.x + 8, frame.y - 8, kBlue);
    }
    // The fifth photo must replace the first one, not lie on top of it.
    EXPECT_EQ(std::ranges::count(scene->children(), PetDress::kPhotoTag + 1, &Node::tag), 1);
}

} // namespace
