/*
 * Tests the map and its settings bar: stored clothes show on the right pet, the folding list
 * survives a reset, the more-games button copes without a host, and the daily reward goes by
 * calendar days. Clothes are checked by comparing screenshots from before and after a database
 * change. The reward test sets time zone, stored visit and clock before it opens the map, since
 * the popup depends on them.
 */
#include "scenes/AppMap.h"

#include "core/Clock.h"
#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/Tags.h"
#include "graphics/Image.h"
#include "scenes/ButtonLayer.h"
#include "support/GameTest.h"
#include "ui/Button.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

using namespace engine;
using namespace support;
using namespace velmira;

namespace {

class AppMapTest : public GameTest {
protected:
    /// The map half a second after it opens, before any popup.
    RefPtr<Image> freshMap() {
        open<AppMap>(SceneId::Map);
        runSeconds(0.5f);
        return screenshot();
    }

    /// How many pixels differ round the pet that stands on the point.
    static int changesRound(Vec2 feet, const Image& before, const Image& after) {
        int changed = 0;
        for (int y = 0; y < 110; ++y) {
            for (int x = -45; x < 45; ++x) {
                const int column = static_cast<int>(feet.x) + x;
                // Image rows count down from the top while the scene counts up from the bottom.
                // With feet at 410 in a picture 640 high, the rows run from 230 up to 121.
                const int row = before.height() - static_cast<int>(feet.y) - y;
                changed += before.pixel(column, row) != after.pixel(column, row) ? 1 : 0;
            }
        }
        return changed;
    }
};

TEST_F(AppMapTest, EachStoredPieceShowsOnItsOwnPet) {
    constexpr Vec2 kCatFeet{318, 410};
    constexpr Vec2 kSquirrelFeet{642, 410};
    launch();
    RefPtr<Image> before = freshMap();
    for (const std::string change :
         {"skinname = 'skin03'", "hair = 2", "tail = 2", "headwear = 2", "necklace = 2", "tailwear = 2"}) {
        sqlUpdate("update petmodel set " + change + " where name = 'petA'");
        const RefPtr<Image> after = freshMap();
        EXPECT_GT(changesRound(kCatFeet, *before, *after), 40) << change;
        // An exact zero is possible because both pictures are taken at the same moment of a newly
        // opened map.
        EXPECT_EQ(changesRound(kSquirrelFeet, *before, *after), 0) << change;
        // The changes add up in the database, so each picture is compared with the one just before
        // it and differs by one piece only.
        before = after;
    }
}

TEST_F(AppMapTest, ASettingsListThatIsResetInMidFlightFoldsAndOpensAgain) {
    launch();
    ButtonLayer* bar = open(ButtonLayer::create());
    const Node* rate = bar->childByTag(tag::kRate);
    bar->onCloseList();
    runSeconds(0.1f);
    // The reset comes 0.1 seconds into the movement, and the button must still end at its folded
    // place.
    bar->onResetList();
    runSeconds(0.6f);
    EXPECT_POINT(rate->position(), 60, 585);
    // In spite of its name, the call unfolds the list here and takes the button from 585 down to
    // 345.
    bar->onCloseList();
    runSeconds(0.6f);
    EXPECT_POINT(rate->position(), 60, 345);
}

TEST_F(AppMapTest, TheMoreGamesCaseOfTheSettingsBarOpensTheHostsScreenWithAClick) {
    launch();
    ButtonLayer* bar = open(ButtonLayer::create());
    const int clicks = timesPlayed("button_common.mp3");
    // The handler goes by the tag, so a loose button that was never added to the bar will do.
    Button* moreGames = Button::create("common/btn_ok.png");
    moreGames->setTag(tag::kMoreGames);
    bar->onBtn(*moreGames);
    EXPECT_EQ(timesPlayed("button_common.mp3"), clicks + 1);
    EXPECT_THAT(log_.lines(log::Level::Debug), testing::Contains("MoreGamesJNI::show() failed!"))
        << "without a host the call falls back";
}

TEST_F(AppMapTest, TheRewardWeekGoesOnAcrossAChangeOfSummerTime) {
    launch();
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the new zone, so that local dates follow the summer time rule just
    // set.
    tzset();
    struct Visits {
        std::int64_t last, now;
    };
    // 28 March 23:30 to 29 March 23:30 is 23 hours; 25 October 00:10 to 26 October 23:50 is nearly 49.
    for (const auto [last, now] : {Visits{1774737000, 1774819800}, Visits{1792879800, 1793055000}}) {
        Settings& settings = Settings::get();
        settings.setBool(key::kIsFirstShowDaily, false);
        settings.setDouble(key::kPreTime, static_cast<double>(last));
        settings.setInt(key::kCurrDay, 4);
        // The stored visit is in seconds, the clock in milliseconds.
        wallclock::set(now * 1000);
        open<AppMap>(SceneId::Map);
        runSeconds(1.1f);
        EXPECT_TRUE(findTag(tag::kPopup));
        // Both pairs are neighbouring dates, but dividing by 86400 would give 0 days for 82800
        // seconds and 2 for 175200. The stored day must stay 4 in both.
        EXPECT_EQ(settings.getInt(key::kCurrDay), 4);
    }
}

} // namespace
