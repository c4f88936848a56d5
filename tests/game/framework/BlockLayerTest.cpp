/*
 * Checks a grid of cells that pays one coin when enough of a named area has been rubbed. addArea()
 * writes the area as a table row, initBlock() lays its cells, and rub() marks a point and has the
 * area counted. Each step needs the one before it. Results are read from isBrushOk() and the coin
 * count.
 */
#include "framework/BlockLayer.h"
#include "framework/Coins.h"
#include "framework/ParentScene.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using namespace support;

class BlockLayerTest : public GameTest {
protected:
    void SetUp() override {
        // On a wide screen the grid lies 88 to the right of the scene's origin.
        launch(1136, 640);
        grid = open(createAndInit<ParentScene>())->rubGrid();
        // The name picks the table "blockdress", which addArea() fills.
        grid->setFuncName("dress");
    }

    // The name goes between quotes as it stands, so it must not contain a quote itself.
    static void addArea(const char* name, const Rect& area, float percent) {
        sqlUpdate(fmt::format(
            "insert into blockdress (name, x, y, w, h, percent, ok) values ('{}', {}, {}, {}, {}, {}, 0)",
            name, area.left(), area.bottom(), area.size.width, area.size.height, percent));
    }

    void rub(const char* name, Vec2 inGrid) {
        // Rows hold points of the grid, but the grid is asked with points of the scene.
        const Vec2 point = inGrid + Vec2{88, 0};
        grid->checkBlock(point);
        grid->countBlock(name, point);
    }

    BlockLayer* grid = nullptr;
};

TEST_F(BlockLayerTest, RubbingPaysOnceAndTheCoinSurvivesARestart) {
    addArea("back", {100, 200, 500, 50}, 0.6f);
    grid->initBlock("back");
    // The area is ten cells of 50, and these points are cell middles. Six different cells give
    // exactly 0.6, which is not enough: the share must exceed the threshold, and the second rub at
    // 375 must not count as a seventh.
    for (const float x : {125.f, 175.f, 225.f, 275.f, 325.f, 375.f, 375.f})
        rub("back", {x, 225});
    EXPECT_FALSE(grid->isBrushOk("back"));

    for (const float x : {425.f, 475.f, 525.f})
        rub("back", {x, 225});
    EXPECT_TRUE(grid->isBrushOk("back"));
    EXPECT_EQ(coins::count(), 1);

    // The coin is counted at once, but its sound comes between 0.5 and 0.7 seconds later, after
    // which the grid has no children left.
    runSeconds(0.5f);
    EXPECT_EQ(timesPlayed("coin_in_bag.mp3"), 0);
    runSeconds(0.2f);
    EXPECT_EQ(timesPlayed("coin_in_bag.mp3"), 1);
    EXPECT_TRUE(grid->children().empty());

    relaunch();
    EXPECT_EQ(coins::count(), 1);
}

TEST_F(BlockLayerTest, TheNextVisitPaysAgain) {
    addArea("hat", {0, 0, 10, 10}, 0);
    for (int visit = 1; visit <= 2; ++visit) {
        // Starts a new visit; without it the same name would not pay a second time.
        grid->clearData();
        grid->addCoin("hat", {});
        grid->addCoin("hat", {});
        EXPECT_EQ(coins::count(), visit);
    }
}

TEST_F(BlockLayerTest, WithAReadOnlyDatabaseAnAreaStillPaysOnceAndIsDone) {
    tolerateFailures();
    addArea("paw", {0, 0, 50, 50}, 0);
    // SQLite refuses writes from here on, so the row has to be in place already, and paying only
    // once must rest on what is held in memory.
    sqlUpdate("pragma query_only = true");
    grid->initBlock("paw");
    rub("paw", {25, 25});
    rub("paw", {30, 25});
    EXPECT_EQ(coins::count(), 1);
    EXPECT_TRUE(grid->isBrushOk("paw"));
}

TEST_F(BlockLayerTest, CellsCoverStripsOfTwentyPointsOrMore) {
    struct Case {
        const char* name;
        float width;
        Vec2 rubbed;
        float percent;
        bool pays;
    };
    // A width of 119 is two cells and 19 left over, so x 110 meets no cell. With 120 the third
    // cell runs from 100 to 150, past the area's edge, and 149 counts. At x 50 both cells are
    // marked, and 2 of 2 exceeds 0.9. Without cells even a threshold of -1 does not pay.
    const Case cases[] = {
        {"a strip of 19 is left out", 119, {110, 25}, 0, false},
        {"a strip of 20 gets a whole cell", 120, {149, 25}, 0, true},
        {"an edge marks both cells", 100, {50, 25}, 0.9f, true},
        {"no cells", 19, {10, 25}, -1, false},
    };
    for (const Case& c : cases) {
        addArea(c.name, {0, 0, c.width, 50}, c.percent);
        grid->removeBlock();
        grid->initBlock(c.name);
        rub(c.name, c.rubbed);
        EXPECT_EQ(grid->isBrushOk(c.name), c.pays) << c.name;
    }
}

TEST_F(BlockLayerTest, RowsOfOneNameAreOneAreaWithTheLastRowsThreshold) {
    addArea("ears", {0, 0, 50, 50}, 0);
    addArea("ears", {300, 0, 50, 50}, 0.5f);
    grid->initBlock("ears");
    // This marks one of two cells. A share of 0.5 would pass the first row's threshold of 0, but
    // not the last row's 0.5.
    rub("ears", {25, 25});
    EXPECT_EQ(coins::count(), 0);

    // Laying the area again without removing it keeps the marks.
    grid->initBlock("ears");
    rub("ears", {325, 25});
    EXPECT_EQ(coins::count(), 1);
}

TEST_F(BlockLayerTest, NoMarkOfALargeAreaCountsForTheNext) {
    addArea("first", {0, 0, 600, 600}, 1);
    addArea("second", {0, 0, 600, 600}, 0);
    grid->initBlock("first");
    rub("first", {575, 575});
    grid->removeBlock();
    grid->initBlock("second");
    // Lies outside the area, so it only sets off the count. With a threshold of 0, a single mark
    // left from the first area's far corner would pay.
    rub("second", {900, 25});
    EXPECT_EQ(coins::count(), 0);
}

} // namespace
} // namespace velmira
