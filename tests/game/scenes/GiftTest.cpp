/*
 * Plays the gift room by touch and checks the outcome in the coin count, the gift table and the
 * nodes on screen. Every test begins in a room whose arrival pan has finished. A purchase runs
 * from a tap on a gift's outline through the popup's OK button to an overlay that two taps
 * dismiss. Simulated time moves on with runSeconds, so the order of taps and waits is part of what
 * is tested.
 */
#include "scenes/Gift.h"

#include "animation/SkeletonNode.h"
#include "framework/Coins.h"
#include "framework/Tags.h"
#include "popups/DialogNoCoinLayer.h"
#include "popups/GiftLayer.h"
#include "support/GameTest.h"
#include "ui/ScrollView.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using namespace support;

constexpr int kTeddy = 1;
constexpr int kUnicorn = 2;
constexpr int kGiftCount = 12;
constexpr Vec2 kAnywhere{480, 320};

class GiftTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        visit();
    }

    // The wait outlasts the pan from the far end, so positions and offsets are read from a room at
    // rest.
    void visit() {
        open<Gift>(SceneId::Gift);
        runSeconds(2.1f);
    }

    static int priceOf(int gift) {
        return sqlNumber(fmt::format("select coin from gift where id = {}", gift));
    }
    static int openedCount() { return sqlNumber("select sum(isok) from gift"); }

    static ScrollView* view() {
        for (Node* child : running<Gift>()->children())
            if (auto* found = dynamic_cast<ScrollView*>(child))
                return found;
        return nullptr;
    }

    // A present counts as shown either as a tagged picture or as a skeleton in its standby
    // animation, for gift 1 "anipresents01Standby".
    static bool showsPresent(int gift) {
        const Node* room = view()->inner()->children().front();
        return findTag(Gift::kPictureTags + gift) ||
               std::ranges::any_of(room->children(), [gift](Node* child) {
                   const auto* figure = dynamic_cast<SkeletonNode*>(child);
                   return figure &&
                          figure->currentAnimation() == fmt::format("anipresents{:02}Standby", gift);
               });
    }

    // Needs the outline, which is gone once the gift is bought. With too few coins the notice
    // opens instead of the purchase popup.
    static void askFor(int gift) {
        tapTag(Gift::kOutlineTags + gift);
        runSeconds(1.1f);
    }

    /// Up to the moment when the overlay has gone.
    static void buyAndOpen(int gift) {
        askFor(gift);
        tapTag(GiftLayer::kOkTag);
        runSeconds(1.1f);
        tap(kAnywhere);
        tap(kAnywhere);
        runSeconds(1.1f);
    }
};

TEST_F(GiftTest, ABoughtGiftIsOpenedAndStillThereAfterARestart) {
    for (const int gift : {kTeddy, kUnicorn}) {
        setCoins(priceOf(gift));
        buyAndOpen(gift);
        EXPECT_EQ(coins::count(), 0);
        EXPECT_FALSE(findTag(Gift::kBoxTags + gift));
        // buyAndOpen stops 1.1 seconds after the second tap, and the present takes up to half a
        // second more to appear.
        EXPECT_FALSE(showsPresent(gift));
        runSeconds(0.5f);
        EXPECT_TRUE(showsPresent(gift));
    }

    relaunch();
    visit();
    EXPECT_EQ(coins::count(), 0);
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        const bool bought = gift == kTeddy || gift == kUnicorn;
        EXPECT_EQ(showsPresent(gift), bought) << gift;
        EXPECT_EQ(findTag(Gift::kOutlineTags + gift) == nullptr, bought) << gift;
    }
}

TEST_F(GiftTest, EveryGiftCanBeReachedAndHasItsBoxAndPresent) {
    setCoins(sqlNumber("select sum(coin) from gift"));
    const auto warningsBefore = log_.lines();
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        // The outline is read before the purchase removes it. A gift at 850 is tapped from the
        // left edge, one at 900 from the right.
        const float x = findTag(Gift::kOutlineTags + gift)->position().x;
        view()->jumpTo(x < 900 ? ScrollView::Edge::Left : ScrollView::Edge::Right);
        buyAndOpen(gift);
        runSeconds(0.5f);
        EXPECT_TRUE(showsPresent(gift)) << gift;
    }
    EXPECT_EQ(openedCount(), kGiftCount);
    EXPECT_EQ(coins::count(), 0);
    EXPECT_EQ(log_.lines(), warningsBefore) << "an unknown skin or animation is a warning";
}

TEST_F(GiftTest, OneCoinShortOpensTheNotice) {
    setCoins(priceOf(kTeddy) - 1);
    askFor(kTeddy);
    EXPECT_TRUE(dynamic_cast<DialogNoCoinLayer*>(findTag(tag::kPopup)));
    EXPECT_EQ(coins::count(), priceOf(kTeddy) - 1);
    EXPECT_EQ(openedCount(), 0);
}

TEST_F(GiftTest, ThePopupShieldsTheRoomAndClosingItCostsNothing) {
    setCoins(20);
    askFor(kTeddy);
    drag({800, 40}, {400, 40});
    EXPECT_EQ(view()->offset().x, 0);

    tapTag(GiftLayer::kCloseTag);
    EXPECT_FALSE(findTag(GiftLayer::kOkTag));
    EXPECT_EQ(coins::count(), 20);
    EXPECT_EQ(openedCount(), 0);
    askFor(kTeddy);
    EXPECT_TRUE(findTag(GiftLayer::kOkTag));
}

TEST_F(GiftTest, TheOverlayWaitsForTwoTapsAfterTheBoxHasLanded) {
    setCoins(20);
    askFor(kTeddy);
    tapTag(GiftLayer::kOkTag);
    // This tap comes before the box has landed and must not count. The next is the first of the
    // two, and three idle seconds show that one alone is not enough.
    tap(kAnywhere);
    runSeconds(1.1f);
    tap(kAnywhere);
    runSeconds(3);
    EXPECT_FALSE(showsPresent(kTeddy));
    tap(kAnywhere);
    runSeconds(1.6f);
    EXPECT_TRUE(showsPresent(kTeddy));
}

TEST_F(GiftTest, ADragFromAGiftScrollsTheRoomAndBuysNothing) {
    setCoins(20);
    const Node* box = findTag(Gift::kBoxTags + kTeddy);
    const Vec2 start = box->toWorld(box->contentSize().centre());
    touchDown(start);
    EXPECT_FLOAT_EQ(box->scale().x, 1.1f);
    touchMove(start - Vec2{200, 0});
    touchUp();
    EXPECT_FLOAT_EQ(box->scale().x, 1);
    EXPECT_LT(view()->offset().x, -150);
    EXPECT_FALSE(findTag(GiftLayer::kOkTag));
}

TEST_F(GiftTest, ThePriceComesBackWhenThePurchaseCannotBeStored) {
    tolerateFailures();
    // Updates of the gift table now abort while reads still work, so the purchase gets as far as
    // storing and the coins must then return to 20.
    sqlUpdate("create trigger refuse before update on gift begin select raise(abort, 'disk full'); end");
    setCoins(20);
    buyAndOpen(kTeddy);
    EXPECT_EQ(openedCount(), 0);
    EXPECT_EQ(coins::count(), 20);
}

TEST_F(GiftTest, TheRoomPansFromItsFarEndOnArrival) {
    // SetUp has already let one pan run out, so the room is opened again to catch its offset
    // before time moves on.
    open<Gift>(SceneId::Gift);
    EXPECT_LT(view()->offset().x, -800);
    runSeconds(2.1f);
    EXPECT_EQ(view()->offset().x, 0);
}

} // namespace
} // namespace velmira
