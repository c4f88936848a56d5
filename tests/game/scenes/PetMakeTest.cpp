/*
 * Drags options from their icons onto the pet and checks the hair, tail and skin that are stored,
 * worn and visible. Hair styles are on the first page and dyes on the second. A style takes effect
 * where it is dropped, while a dye depends on how many steps the drag had. The helpers therefore
 * split a drag into picking up, moving and letting go. Coins, purchases and the settings that
 * dress-up reads later are checked along the way.
 */
#include "scenes/PetMake.h"

#include "scene/Sprite.h"
#include "scenes/Home.h"
#include "scenes/Room.h"
#include "support/DressingRoomTest.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;
using namespace velmira;

namespace {

constexpr Vec2 kOnPet{480, 300};
// Plain fur of the cat.
constexpr Vec2 kCheek{365, 350};
constexpr Vec2 kLeg{445, 140};

class PetMakeTest : public DressingRoomTest<PetMake, SceneId::MakeOver> {
protected:
    PetMakeTest() { launch(); }

    SkeletonNode& skeleton() const override { return *childOf<SkeletonNode>(*scene); }

    // The icon must be on screen: while its tool is being dragged, the tag finds nothing.
    static Vec2 iconPoint(int optionId) {
        const Node* icon = findTag(optionId);
        return icon->toWorld(icon->contentSize().centre());
    }

    /// Starts a drag, without a step.
    static Vec2 pickUp(int optionId) {
        // The small move turns the touch into a drag. The finger's new place is returned, so that
        // steps are counted from there.
        const Vec2 icon = iconPoint(optionId);
        touchDown(icon);
        touchMove(icon - Vec2{12, 0});
        return icon - Vec2{12, 0};
    }

    static void letGo() {
        touchUp();
        // Gives the tool time to return to its icon before the next drag.
        runSeconds(0.2f);
    }

    static void dragTo(int optionId, Vec2 point) {
        pickUp(optionId);
        touchMove(point);
        letGo();
    }

    // A step is 12 units to the left, so 30 steps take the finger 360 units beyond the pick-up
    // point.
    static void dragSteps(int optionId, int steps) {
        const Vec2 start = pickUp(optionId);
        for (int step = 1; step <= steps; ++step)
            touchMove(start - Vec2{12.f * step, 0});
        letGo();
    }

    static void press(int button) {
        tapTag(button);
        runSeconds(1);
    }

    bool storesSkin(std::string_view skin) const { return stored(fmt::format("skinname = '{}'", skin)); }
};

TEST_F(PetMakeTest, TheDrierStylesOnlyOverThePetAndTailsOnlyForTheCatAndDog) {
    for (const auto& [name, tail] : {std::pair{"petB", 2}, {"petC", 0}}) {
        // Both rounds share one game, so coins and the hair flag of the first must be cleared for
        // the second.
        setCoins(0);
        settings().setBool(key::kSetHair, false);
        enterWith(name);
        // The drop lands beside the pet: nothing is stored or paid, yet the flag is set, with
        // index 0 for no style.
        dragTo(2, {670, 300});
        EXPECT_EQ(stored("hair"), 0);
        EXPECT_EQ(coins::count(), 0);
        EXPECT_TRUE(settings().getBool(key::kSetHair));
        EXPECT_EQ(settings().getInt(key::kHairIndex), 0) << "dress-up would show the last pet's style";

        dragTo(2, kOnPet);
        EXPECT_TRUE(wears("hair", 2));
        EXPECT_TRUE(tail == 0 || wears("tail", tail));
        EXPECT_EQ(stored("hair"), 2);
        EXPECT_EQ(stored("tail"), tail);
        EXPECT_EQ(settings().getInt(key::kHairIndex), 2);
    }
}

TEST_F(PetMakeTest, TheToolStandsInForItsIconUntilItIsBack) {
    enterWith("petA");
    // Both places are noted beforehand, as an icon cannot be found while its tool is out.
    const Vec2 home = iconPoint(1);
    const Vec2 neighbour = iconPoint(2);
    pickUp(1);
    touchMove({home.x - 132, home.y});
    EXPECT_POINT(scene->getSelTool()->position(), home.x - 132, home.y);
    EXPECT_FALSE(findTag(1));

    // A drag that follows within a tenth of a second must not strand the first icon.
    touchUp();
    drag(neighbour, kOnPet);
    runSeconds(0.3f);
    EXPECT_TRUE(findTag(1) && findTag(2));
    EXPECT_FALSE(scene->getSelTool()->isVisible());
    // The tool ends hidden at the first icon's place, not at the neighbour's.
    EXPECT_POINT(scene->getSelTool()->position(), home);
    dragTo(3, kOnPet);
    EXPECT_EQ(stored("hair"), 3);
}

TEST_F(PetMakeTest, ADyeIsKeptFromThirtyStepsOnAndOtherwiseTakenBackToTheNaturalFur) {
    enterWith("petA");
    skeleton().setTimeScale(0);
    press(tag::kNext);
    const auto natural = screenshot();

    pickUp(7);
    touchMove(kCheek);
    runSeconds(3); // For the coin and its sparkles to go.
    EXPECT_EQ(settings().getString(key::kSkin), "skin03");
    // The tool would otherwise cover the cheek in the screenshot.
    scene->getSelTool()->setVisible(false);
    const auto rubbed = screenshot();
    EXPECT_NE(rubbed->colorAt(kCheek), natural->colorAt(kCheek));
    EXPECT_EQ(rubbed->colorAt(kLeg), natural->colorAt(kLeg));
    letGo();
    const auto dyed = screenshot();
    EXPECT_THAT(dyed->colorAt(kCheek), IsColor(rubbed->colorAt(kCheek)));
    // Rubbing coloured the cheek alone, but letting go spreads the dye to the leg as well.
    EXPECT_NE(dyed->colorAt(kLeg), natural->colorAt(kLeg));

    // One step short of thirty, the drag undoes even the earlier "skin03" and brings back
    // "skin01". A second 29 would make 58 if steps added up, and still must not count.
    dragSteps(6, 29);
    EXPECT_TRUE(storesSkin("skin01"));
    EXPECT_EQ(settings().getString(key::kSkin), "skin01");
    EXPECT_THAT(screenshot()->colorAt(kLeg), IsColor(natural->colorAt(kLeg)));
    dragSteps(6, 29);
    EXPECT_TRUE(storesSkin("skin01")) << "steps must not add up";

    dragSteps(6, 30);
    EXPECT_TRUE(storesSkin("skin02"));
    EXPECT_EQ(settings().getString(key::kSkin), "skin02");
}

TEST_F(PetMakeTest, OnePartCanBeDyedAndRubbedBackByItsSlot) {
    enterWith("petA");
    skeleton().setTimeScale(0);
    const auto natural = screenshot();

    scene->nodeEnd("petA_face", "petA/skin03/face.png", Scribble::Paint);
    // A slot that the pet does not have must leave everything as it was.
    scene->nodeEnd("petA_nothing", "petA/skin03/face.png", Scribble::Paint);
    const auto dyed = screenshot();
    EXPECT_NE(dyed->colorAt(kCheek), natural->colorAt(kCheek));
    EXPECT_EQ(dyed->colorAt(kLeg), natural->colorAt(kLeg));

    // The stroke lays the natural face over the dyed one. It must paint even though nodeBegan is
    // told to erase.
    scene->initScribbleNode("petA_face", "petA/skin01/face.png", Scribble::Paint, false);
    scene->nodeBegan("petA_face", "any brush", Scribble::Erase);
    scene->nodeMove("petA_face", kCheek - Vec2{30, 0}, kCheek + Vec2{30, 0});
    EXPECT_THAT(screenshot()->colorAt(kCheek), IsColor(natural->colorAt(kCheek))) << "painted, not erased";
}

TEST_F(PetMakeTest, EachPagePaysOneCoinAVisitAndSpeaksAtMostEveryThreeSeconds) {
    enterWith("petA");
    // Any of three sounds may be chosen, so their plays are added up.
    const auto comments = [] {
        return timesPlayed("WowThisfabulous.mp3") + timesPlayed("I love this style.mp3") +
               timesPlayed("0.mp3");
    };
    dragTo(1, kOnPet);
    dragTo(2, kOnPet);
    EXPECT_EQ(comments(), 1);
    runSeconds(2);
    dragTo(3, kOnPet);
    EXPECT_EQ(comments(), 2);
    EXPECT_EQ(coins::count(), 1);

    press(tag::kNext);
    // Two steps are too few to keep a dye but enough to earn the page's coin. Returning to the
    // first page earns nothing more in the same visit.
    dragSteps(6, 2);
    dragSteps(7, 2);
    press(tag::kBack);
    dragTo(1, kOnPet);
    runSeconds(2);
    EXPECT_EQ(coins::count(), 2);

    enterWith("petA");
    dragTo(1, kOnPet);
    runSeconds(2);
    EXPECT_EQ(coins::count(), 3);
}

TEST_F(PetMakeTest, APricedOptionDoesNothingUntilItIsBoughtAndIsChargedOnce) {
    sqlUpdate("update makeopt set state = 7, coin = 5 where id in (2, 7)");
    enterWith("petA");
    // The second function tells whether the style or its tool was given out.
    haggle([] { dragTo(2, kOnPet); }, [this] { return stored("hair") != 0 || scene->getSelTool(); });
    EXPECT_EQ(coins::count(), 0);
    // Right after the purchase the badge still exists but is hidden. After a relaunch it is not
    // there at all.
    EXPECT_FALSE(findTag(2)->parent()->childByTag(tag::kPriceBadge)->isVisible());
    dragTo(2, kOnPet);
    EXPECT_EQ(stored("hair"), 2);

    // The drop of an unpaid dye must not take back the one that the pet has.
    press(tag::kNext);
    dragSteps(6, 30);
    runSeconds(2);
    // Five steps would take a paid dye back to "skin01", so a stored "skin02" shows that the
    // unpaid one did nothing.
    haggle([] { dragSteps(7, 5); }, [this] { return !storesSkin("skin02"); });

    relaunch();
    // Another pet is used, which shows that the purchase holds for all of them.
    enterWith("petB");
    EXPECT_FALSE(findTag(2)->parent()->childByTag(tag::kPriceBadge));
    dragTo(2, kOnPet);
    runSeconds(2);
    EXPECT_EQ(stored("hair"), 2);
    EXPECT_EQ(coins::count(), 1);
}

TEST_F(PetMakeTest, AnOptionGrabbedWhileThePageTurnsDoesNotJamTheScene) {
    enterWith("petA");
    // Without the pause that press makes, the icon is grabbed while its page is still moving. No
    // tool may appear, and the next drag must work as usual.
    tapTag(tag::kNext);
    dragTo(1, kOnPet);
    runSeconds(1);
    EXPECT_FALSE(scene->getSelTool());
    dragSteps(8, 30);
    EXPECT_TRUE(storesSkin("skin04"));
}

TEST_F(PetMakeTest, BackAndNextTurnThePageBeforeTheyLeave) {
    enterWith("petD");
    press(tag::kNext);
    EXPECT_TRUE(findTag(6));
    press(tag::kBack);
    EXPECT_FALSE(findTag(6));
    // On the first page the Back button leaves for the room, while the back key below goes home,
    // even with a drag in progress.
    tapTag(tag::kBack);
    finishTransition();
    EXPECT_TRUE(running<Room>());

    enterWith("petD");
    pickUp(1);
    pressBack();
    finishTransition();
    EXPECT_TRUE(running<Home>());
}

} // namespace
