#include "controls/ItemBarH.h"

#include "framework/Coins.h"
#include "framework/Notifications.h"
#include "framework/ParentScene.h"
#include "framework/UserManager.h"
#include "popups/DialogCoinLayer.h"
#include "popups/DialogNoCoinLayer.h"
#include "support/ChooserTest.h"
#include "ui/Button.h"
#include "ui/ListView.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPrice = 5;
constexpr Vec2 kIn{100, 20};
constexpr Vec2 kOut{1100, 20};

/// A bar of the cake's sponges, of which the second is for sale.
class ItemBarHTest : public ChooserTest {
protected:
    void SetUp() override {
        launch();
        sqlUpdate(fmt::format("update cakeopt set state = 7, coin = {} where id = 2", kPrice));
        scene_ = open(createAndInit<ParentScene>());
        bar_ = addBar(kIn, false);
        bar_->itemCallBack = [this](int number) { chosen_.push_back(number); };
        bar_->viewEnter();
        runSeconds(0.7f);
    }

    ItemBarH* addBar(Vec2 inPoint, bool animated) {
        ItemBarH* bar = ItemBarH::create();
        bar->setContentSize({102, 400});
        bar->setIconSize({102, 95});
        bar->setIsVerticalBar(true);
        bar->setFuncName("cake");
        bar->setInPoint(inPoint);
        bar->setOutPoint(kOut);
        bar->setIsRunAnimation(animated);
        bar->displayUI();
        scene_->addChild(bar);
        return bar;
    }

    static ListView* listOf(const Node* bar) {
        return dynamic_cast<ListView*>(bar->children().front().get());
    }

    static std::string iconOf(int number) {
        return findTag(tag::kOptionItem + number)->childByTag<Button>(number)->normalPicture();
    }

    /// The numbers of the options whose item shows a child with that tag.
    std::vector<int> showing(int childTag) const {
        std::vector<int> numbers;
        for (const auto& item : listOf(bar_)->items()) {
            if (const Node* child = item->childByTag(childTag); child && child->isVisible())
                numbers.push_back(item->tag() - tag::kOptionItem);
        }
        return numbers;
    }

    static void answer(int buttonTag) {
        runSeconds(1);
        tapTag(buttonTag);
        runSeconds(1);
    }

    static int storedChoice() { return sqlNumber("select selnum from caketool where id = 1"); }
    static int stateOfSecond() { return sqlNumber("select state from cakeopt where id = 2"); }
    static int praises() { return timesPlayed("praise_cake_1.mp3") + timesPlayed("praise_cake_2.mp3"); }

    ParentScene* scene_ = nullptr;
    ItemBarH* bar_ = nullptr;
    std::vector<int> chosen_;
};

TEST_F(ItemBarHTest, ATapStoresTheChoiceMovesTheFrameAndIsPraisedAtMostEveryTwoSeconds) {
    EXPECT_THAT(showing(tag::kSelectionFrame), ElementsAre(1));
    const int clicks = timesPlayed(sound::kButton);
    sqlUpdate("update cakeopt set state = 4 where id = 4");

    tapOption(3);
    EXPECT_EQ(UserManager::getInstance()->getStateCount(), 0);
    tapOption(4);
    EXPECT_EQ(UserManager::getInstance()->getStateCount(), 1);
    EXPECT_EQ(storedChoice(), 4);
    EXPECT_THAT(showing(tag::kSelectionFrame), ElementsAre(4));
    EXPECT_EQ(praises(), 1);

    runSeconds(2);
    tapOption(4);
    EXPECT_THAT(chosen_, ElementsAre(3, 4, 4));
    EXPECT_EQ(praises(), 2);
    EXPECT_EQ(timesPlayed(sound::kButton), clicks + 3);
}

TEST_F(ItemBarHTest, ExactlyEnoughCoinsBuyAnOptionForGood) {
    setCoins(kPrice);
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(2, 5));
    tapOption(2);
    EXPECT_EQ(UserManager::getInstance()->getSelItemIconName(), "cake/sponge/icon/2.png");
    answer(DialogCoinLayer::kBuyTag);
    EXPECT_EQ(coins::count(), 0);
    EXPECT_THAT(chosen_, ElementsAre(2));
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(5));
    EXPECT_EQ(timesPlayed("the stars flash.mp3"), 1);

    setCoins(kPrice);
    tapOption(2);
    EXPECT_FALSE(findTag(tag::kPopup));
    EXPECT_EQ(coins::count(), kPrice);
    EXPECT_EQ(storedChoice(), 2);

    relaunch();
    EXPECT_EQ(stateOfSecond(), 8);
}

TEST_F(ItemBarHTest, OneCoinShortOrCancellingBuysAndChoosesNothing) {
    setCoins(kPrice);
    tapOption(2);
    answer(DialogCoinLayer::kCancelTag);
    EXPECT_EQ(coins::count(), kPrice);

    setCoins(kPrice - 1);
    tapOption(2);
    EXPECT_TRUE(scene_->childByTag<DialogNoCoinLayer>(tag::kPopup));
    EXPECT_EQ(coins::count(), kPrice - 1);
    EXPECT_EQ(stateOfSecond(), 7);
    EXPECT_EQ(storedChoice(), 1);
    EXPECT_THAT(chosen_, IsEmpty());
    EXPECT_THAT(showing(tag::kSelectionFrame), IsEmpty());
}

TEST_F(ItemBarHTest, APurchaseOutlastsARefreshUnderItsDialog) {
    setCoins(kPrice);
    tapOption(2);
    notification::post(notification::kRefreshItemBar);
    answer(DialogCoinLayer::kBuyTag);
    EXPECT_THAT(chosen_, ElementsAre(2));
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(5));
    EXPECT_THAT(showing(tag::kSelectionFrame), IsEmpty());
}

TEST_F(ItemBarHTest, ABarIgnoresWhatIsBoughtInAnother) {
    setCoins(20);
    tapOption(2);
    answer(DialogCoinLayer::kCancelTag);

    sqlUpdate("update cakeopt set state = 7, coin = 1 where name = 'icing'");
    ItemBarH* other = addBar({700, 20}, true);
    other->changeItem(2);
    runSeconds(1);
    tapOption(1);
    answer(DialogCoinLayer::kBuyTag);

    EXPECT_EQ(coins::count(), 19);
    EXPECT_THAT(chosen_, IsEmpty());
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(2, 5));
}

TEST_F(ItemBarHTest, ARefreshRereadsTheRowsAndAnUnknownToolChangesNothing) {
    sqlUpdate("update cakeopt set state = 2 where id = 5");
    sqlUpdate("update caketool set selnum = 3");
    bar_->initIconList(0);
    bar_->initIconList(99);
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(2, 5));

    const Vec2 scrolled = listOf(bar_)->offset();
    notification::post(notification::kRefreshItemBar);
    EXPECT_THAT(showing(tag::kPriceBadge), ElementsAre(2));
    EXPECT_THAT(showing(tag::kSelectionFrame), ElementsAre(3));
    EXPECT_EQ(listOf(bar_)->offset(), scrolled);
}

TEST_F(ItemBarHTest, IconsComeFromTheIconPathWithAFallbackAndZeroIsNone) {
    tolerateFailures();
    sqlUpdate("update caketool set name = 'banner' where id = 6");
    sqlUpdate("insert into cakeopt (id, name, num, state) values (90, 'banner', 0, 1), (91, 'banner', 1, 1), "
              "(92, 'banner', 9, 1)");
    bar_->setIconPath("house");
    bar_->changeItem(6);

    EXPECT_EQ(iconOf(0), "common/no.png");
    EXPECT_EQ(iconOf(1), "house/banner/icon/1.png");
    EXPECT_EQ(iconOf(9), "cake/banner1/icon/9.png");
    tapOption(0);
    EXPECT_THAT(chosen_, ElementsAre(0));
}

TEST_F(ItemBarHTest, AnAnimatedBarSwapsItsOptionsOutOfSightAndRollsBackToTheFirst) {
    const Vec2 atStart = listOf(bar_)->offset();
    bar_->setIsRunAnimation(true);
    bar_->changeItem(4);
    runSeconds(0.25f);
    EXPECT_EQ(iconOf(1), "cake/sponge/icon/1.png");
    runSeconds(0.08f);
    EXPECT_POINT(bar_->position(), kOut);
    EXPECT_EQ(iconOf(1), "cake/fruit/icon/1.png");
    EXPECT_NE(listOf(bar_)->offset(), atStart);
    runSeconds(0.6f);
    EXPECT_POINT(bar_->position(), kIn);
    EXPECT_POINT(listOf(bar_)->offset(), atStart);
}

} // namespace
} // namespace velmira
