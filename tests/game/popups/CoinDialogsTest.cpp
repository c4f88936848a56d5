/*
 * Follows an offer to spend coins from the dialog down to the database. A purchase takes the
 * price, runs the unlock statement and posts three refresh notices; cancelling, a failing
 * statement or too few coins must leave all of that untouched. Each test begins with 12 coins and
 * row 900 in state 7, and the unlock sets that state to 8, so the row tells whether a purchase was
 * recorded.
 */
#include "framework/CoinBarLayer.h"
#include "framework/Coins.h"
#include "framework/Notifications.h"
#include "framework/ParentScene.h"
#include "framework/Tags.h"
#include "graphics/Image.h"
#include "popups/DialogCoinLayer.h"
#include "popups/DialogNoCoinLayer.h"
#include "scene/Label.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;

constexpr const char* kIcon = "common/btn_photo.png";
constexpr const char* kUnlock = "update makeopt set state = 8 where id = 900";

// Searches depth first and passes over empty texts. A label answers with its own text and its
// children are not searched; with no text at all the result is empty.
std::string firstTextIn(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node))
        return label->text();
    for (const Node* child : node->children()) {
        if (std::string text = firstTextIn(child); !text.empty())
            return text;
    }
    return {};
}

class CoinDialogsTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        setCoins(12);
        sqlUpdate("insert into makeopt (id, state) values (900, 7)");
        scene = open(createAndInit<ParentScene>());
        scene->coinBar()->viewEnter();
        runSeconds(0.6f);
        // Listening starts after the coins and the scene are set up, so notices from that stage
        // are not collected.
        listener = makeRef<Node>();
        for (const auto name :
             {notification::kRefreshCoinBar, notification::kRefreshItemIcon, notification::kRefreshMapUI})
            listener->observe(name, [this, name] { posted.push_back(name); });
    }

    static int optionState() { return sqlNumber("select state from makeopt where id = 900"); }

    void expectClosedAndNothingChanged() {
        EXPECT_FALSE(findTag(tag::kPopup));
        EXPECT_EQ(coins::count(), 12);
        EXPECT_EQ(optionState(), 7);
        EXPECT_THAT(posted, testing::IsEmpty());
    }

    ParentScene* scene = nullptr;
    RefPtr<Node> listener;
    std::vector<std::string_view> posted;
};

TEST_F(CoinDialogsTest, BuyingTakesThePriceAndUnlocksForGood) {
    // The price equals the whole purse, the highest at which the offer is still made.
    EXPECT_TRUE(coins::offer(12, kIcon, kUnlock));
    EXPECT_EQ(firstTextIn(findTag(tag::kPopup)), "12");
    tapTag(DialogCoinLayer::kBuyTag);
    EXPECT_FALSE(findTag(tag::kPopup));
    EXPECT_THAT(posted, testing::ElementsAre("kRefreshCoinBar", "kRefreshItemIcon", "kRefreshMapUI"));
    EXPECT_EQ(firstTextIn(scene->coinBar()), "0");

    setCoins(3);
    // This offer has no unlock statement and only takes coins: 3 - 2 leaves the 1 found after the
    // relaunch.
    coins::offer(2, kIcon);
    tapTag(DialogCoinLayer::kBuyTag);
    relaunch();
    EXPECT_EQ(coins::count(), 1);
    EXPECT_EQ(optionState(), 8);
}

TEST_F(CoinDialogsTest, CancellingChangesNothingAndNoTouchGetsPastTheDialog) {
    coins::offer(5, kIcon, kUnlock);
    const int jingles = timesPlayed("coin_in_bag.mp3");
    // The point lies on the coin bar behind the dialog, so a touch that got through would be heard
    // as another jingle.
    tap({430, 594});
    EXPECT_EQ(timesPlayed("coin_in_bag.mp3"), jingles);
    tapTag(DialogCoinLayer::kCancelTag);
    expectClosedAndNothingChanged();
}

TEST_F(CoinDialogsTest, APurchaseThatCannotBeRecordedCostsNothing) {
    tolerateFailures();
    // The first statement names a table that does not exist; the second is valid but aims at a row
    // that SetUp did not add. Both have to count as failures.
    for (const char* unlock :
         {"update nothing set state = 8", "update makeopt set state = 8 where id = 901"}) {
        coins::offer(5, kIcon, unlock);
        tapTag(DialogCoinLayer::kBuyTag);
        expectClosedAndNothingChanged();
    }
    EXPECT_EQ(timesPlayed("pay_to_unlock.mp3"), 0);
}

TEST_F(CoinDialogsTest, BeingShortOfCoinsOnlyBringsTheNotice) {
    // One coin short: 13 asked, 12 held.
    EXPECT_FALSE(coins::offer(13, kIcon, kUnlock));
    EXPECT_TRUE(dynamic_cast<DialogNoCoinLayer*>(findTag(tag::kPopup)));
    tapTag(DialogNoCoinLayer::kOkTag);
    expectClosedAndNothingChanged();
}

} // namespace
} // namespace velmira
