/*
 * Furnishes the house through its option boxes and moves pet, banner and balloons by touch. The
 * boxes are spread over two pages of three, and Next appears once the first page is complete.
 * Tests that need the second page therefore fulfil that condition first. Scene nodes are looked up
 * by tag, because a new choice replaces the node that stood there before.
 */
#include "scenes/HouseLayer.h"

#include "animation/SkeletonNode.h"
#include "core/Settings.h"
#include "framework/DataManager.h"
#include "framework/Keys.h"
#include "graphics/Texture.h"
#include "scene/Sprite.h"
#include "support/ChooserTest.h"

#include <gmock/gmock.h>

#include <set>

namespace velmira {
namespace {

using namespace support;
using namespace testing;

class HouseLayerTest : public ChooserTest {
protected:
    void SetUp() override {
        launch();
        house_ = visit<HouseLayer>(SceneId::House);
    }

    /// As if every category had been used on an earlier visit, when one choice completes a page.
    static void completeFirstPage() {
        // The whole table is marked as used, so the single choice that follows is enough to bring
        // up Next.
        sqlUpdate("update housetool set issel = 1");
        useBox(1, 1);
    }

    // The pet is recognised by its skeleton's slots: the one with "petB_hair_1" gives 'B'. '?'
    // means that no known pet is shown.
    char petLetter() const {
        for (const char letter : {'A', 'B', 'C', 'D'}) {
            if (house_->pet()->findSlot(fmt::format("pet{}_hair_1", letter)))
                return letter;
        }
        return '?';
    }

    // Each pick must differ from the one before, and thirty picks make it unlikely that an
    // available pet is missed. The set is sorted, so callers can compare in alphabetical order.
    std::set<char> petsOfManyPicks() {
        std::set<char> seen;
        for (int pick = 0; pick < 30; ++pick) {
            const char before = petLetter();
            house_->randomAction();
            EXPECT_NE(petLetter(), before);
            seen.insert(petLetter());
        }
        return seen;
    }

    HouseLayer* house_ = nullptr;
};

TEST_F(HouseLayerTest, EachPickBringsAnotherPetAndTheLeopardOnlyOnceItIsBought) {
    EXPECT_THAT(petsOfManyPicks(), ElementsAre('A', 'B', 'C'));
    Settings::get().setBool(key::kIsMapPetCoin, true);
    // The room is opened anew after the purchase flag is set, and house_ must then point to the
    // new scene.
    house_ = visit<HouseLayer>(SceneId::House);
    EXPECT_THAT(petsOfManyPicks(), ElementsAre('A', 'B', 'C', 'D'));
}

TEST_F(HouseLayerTest, OnAFirstVisitNextWaitsForTheWholePage) {
    useBox(1, 1);
    useBox(3, 2);
    EXPECT_FALSE(isOnScreen(tag::kNext));
    openBox(2);
    // While box 2 is open, the button of box 1 is out of sight.
    EXPECT_FALSE(isOnScreen(IconBoxLayer::kButtonTag + 1));
    EXPECT_POINT(findTag(IconBoxLayer::kButtonTag + 2)->toWorld({56, 0}), 887, 100);
    tapOption(1);
    runSeconds(0.8f);
    EXPECT_TRUE(isOnScreen(tag::kNext));
}

TEST_F(HouseLayerTest, ABoxThatClosesWhileThePageTurnsDoesNotBringItsPageBack) {
    completeFirstPage();
    openBox(2);
    // The box begins to close and the page turns at once. When both have ended, only boxes 4 to 6
    // may be on screen.
    tapBox(2);
    turnPage();
    runSeconds(2);
    for (int index = 1; index <= HouseLayer::kBoxCount; ++index)
        EXPECT_EQ(isOnScreen(IconBoxLayer::kButtonTag + index), index > 3) << index;
}

TEST_F(HouseLayerTest, AnItemFollowsTheFingerUpToTheMarginAndANewChoiceReplacesIt) {
    useBox(2, 1);
    // The reference keeps the old banner alive after its replacement, so that its missing parent
    // can still be checked below.
    const RefPtr<Sprite> banner = house_->childByTag<Sprite>(HouseLayer::kBannerTag);
    const RefPtr<Texture> atRest = banner->texture();

    touchDown({700, 500});
    EXPECT_NE(banner->texture(), atRest);
    // The finger rises by 120, which would carry the banner from 540 to 660, but it stops at 612.
    // The next move lowers the finger by 24 and the banner goes to 588 at once: it follows each
    // step, not the distance from the first touch.
    touchMove({700, 620});
    EXPECT_POINT(banner->position(), 480, 612);
    touchMove({700, 596});
    touchUp();
    EXPECT_POINT(banner->position(), 480, 588);
    EXPECT_EQ(banner->texture(), atRest);

    useBox(2, 2);
    EXPECT_FALSE(banner->parent());
    EXPECT_POINT(house_->childByTag(HouseLayer::kBannerTag)->position(), 480, 540);
}

TEST_F(HouseLayerTest, ThePetAndTheBalloonsAreCarriedAndEmptyFloorIsNot) {
    completeFirstPage();
    turnPage();
    useBox(6, 2);
    SkeletonNode* pet = house_->pet();

    // This drag starts on empty floor and must move nothing. The next one takes the balloons from
    // 520 down to 420.
    drag({700, 100}, {600, 100});
    drag({180, 500}, {180, 400});
    EXPECT_POINT(house_->childByTag(HouseLayer::kBalloonsTag)->position(), 180, 420);
    EXPECT_POINT(pet->position(), 480, 200);

    touchDown({480, 300});
    EXPECT_EQ(pet->currentAnimation(), "aniUp");
    // The pet moves as far as the finger, by 120 and 50, from (480, 200) to (600, 250).
    touchMove({600, 350});
    EXPECT_EQ(pet->currentAnimation(), "aniUpstandby");
    touchUp();
    EXPECT_POINT(pet->position(), 600, 250);
    EXPECT_EQ(timesPlayed("Do you want to.mp3"), 1);
    runSeconds(1.8f);
    EXPECT_EQ(pet->currentAnimation(), "aniDown");
    runSeconds(0.3f);
    EXPECT_EQ(pet->currentAnimation(), "aniLoop");
}

TEST_F(HouseLayerTest, EveryOptionHasItsPicturesSkinOrAnimation) {
    for (int index = 1; index <= HouseLayer::kBoxCount; ++index) {
        if (index == 4)
            house_->nextAction();
        runSeconds(1.1f);
        openBox(index);
        const auto options = DataManager::getInstance()->queryDressOpt(fmt::format(
            "select * from houseopt where name = (select name from housetool where id = {})", index));
        EXPECT_THAT(options, SizeIs(5));
        for (const auto& option : options) {
            // The choice is made through the callback, without a tap on the option.
            house_->childByTag<IconBoxLayer>(HouseLayer::kBoxTag + index)->itemCallBack(option->getNum());
            for (const int item :
                 {HouseLayer::kBannerTag, HouseLayer::kCakeTag, HouseLayer::kDecorationTag}) {
                // A touch swaps an item's texture, so the tap also makes the picture for the held
                // state load.
                if (const Node* placed = house_->childByTag(item))
                    tap(placed->position());
            }
        }
        closeBox(index);
    }
    EXPECT_THAT(log_.lines(), Each(Not(ContainsRegex("light|balloon"))));
    EXPECT_EQ(house_->childByTag<SkeletonNode>(HouseLayer::kLightsTag)->skin(), "light05");
    EXPECT_EQ(house_->childByTag<SkeletonNode>(HouseLayer::kBalloonsTag)->currentAnimation(), "balloon05");
}

} // namespace
} // namespace velmira
