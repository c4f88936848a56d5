/*
 * Checks that DataManager turns table rows into the right records, what it returns when a
 * statement fails, and how CacheManager keeps the tools it reads. roundTrip() leaves a single row
 * in a table and reads it back as the record type asked for. The tests then compare one or a few
 * getters for each type, which shows whether the column reached its field.
 */
#include "framework/DataManager.h"
#include "comm/Db/DatabaseHelper.h"
#include "comm/Db/SqlReport.h"
#include "framework/CacheManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using namespace support;

class DataManagerTest : public GameTest {
protected:
    // A failed ASSERT here keeps the test body from running without a database.
    void SetUp() override { ASSERT_TRUE(DatabaseHelper::getInstance()->createDatabase("velmira.db")); }

    /// Leaves one row in the table and reads it back. A column that the table lacks fails the test.
    template <class T>
    RefPtr<T> roundTrip(const std::string& table, const char* columns, const char* values) {
        // Empties the table first, so that the row read back at index 0 is the one just inserted.
        // The values are pasted in as SQL, so text needs its own quotes. at() throws on an empty
        // result, which also fails the test.
        data->remove("delete from " + table);
        EXPECT_EQ(data->insert(fmt::format("insert into {} ({}) values ({})", table, columns, values)), 1);
        return data->query<T>("select * from " + table).at(0);
    }

    DataManager* data = DataManager::getInstance();
};

TEST_F(DataManagerTest, EveryTableOfEveryFamilyFillsItsRecords) {
    // Three record types are read from the same tool table, each checked through a column of its
    // own. The card family is not in the next list, which goes through the opt tables.
    for (const std::string prefix : {"petA", "petB", "petC", "petD", "cake", "house", "make", "card"}) {
        const auto category = roundTrip<Clothes>(prefix + "tool", "id, pagenum, name", "3, 2, 'hat'");
        // The two getters differ only in one capital: the column "pagenum" fills getPageNum(),
        // while getPagenum() stays 0.
        EXPECT_EQ(std::tuple(category->getIid(), category->getPageNum(), category->getPagenum()),
                  std::tuple(3, 2, 0));
        EXPECT_EQ(roundTrip<MakeTool>(prefix + "tool", "sound2", "'wow.mp3'")->getSound2(), "wow.mp3");
        EXPECT_EQ(roundTrip<IconBar>(prefix + "tool", "freecount", "5")->getFreeCount(), 5);
    }
    for (const std::string prefix : {"petA", "petB", "petC", "petD", "cake", "house", "make"}) {
        EXPECT_EQ(roundTrip<DressOpt>(prefix + "opt", "id, state", "4, 7")->optState(), OptState::ForSale);
        // The id went in as a number and is looked for as text. SQLite matches the two only
        // because the column has a declared type.
        EXPECT_EQ(data->number(fmt::format("select count(*) from {}opt where id = '4'", prefix)), 1);
    }
    for (const std::string pet : {"petA", "petB", "petC", "petD"})
        EXPECT_EQ(roundTrip<SpaTool>(pet + "spatool", "psqy", "0.25")->getPsqy(), 0.25f);
    for (const std::string suffix : {"", "card", "cake", "dress", "petA", "petB", "petC", "petD"})
        EXPECT_EQ(roundTrip<Block>("block" + suffix, "percent", "1")->getPercent(), 1.f);

    EXPECT_EQ(roundTrip<ObjVo>("cake", "level", "-2")->getLevel(), -2);
    EXPECT_EQ(roundTrip<PenColor>("cardcolor", "g", "0.5")->getG(), 0.5f);
    EXPECT_EQ(roundTrip<FireworkVo>("firework", "sec", "1.5")->getSec(), 1.5f);
    EXPECT_EQ(roundTrip<FireworkPSQ>("fireworkpsq", "psq3", "'ring'")->getPsq3(), "ring");
    EXPECT_EQ(roundTrip<GiftVo>("gift", "gifty", "40.5")->getGifty(), 40.5f);
    // Only the name is inserted, so the skin's name has to be worked out from it.
    EXPECT_EQ(roundTrip<ModelVo>("petmodel", "name", "'petA'")->getSkinName(), "skin01");
}

TEST_F(DataManagerTest, RecordsWithoutAPackagedTableAreReadToo) {
    // One table has the columns of several record types. They have no declared type, so SQLite
    // keeps values as they were inserted, 20.7 included.
    data->update("create table spare (id, name, initdo, val1, optname, usename, dotype, px, py, nextopt, "
                 "num, x, y, direction)");
    EXPECT_EQ(roundTrip<Model>("spare", "val1", "6")->getVal1(), 6);
    EXPECT_EQ(roundTrip<SpaOpt>("spare", "usename", "'rinse'")->getUsename(), "rinse");
    // The name is null in this row and has to come back as an empty string.
    EXPECT_EQ(roundTrip<DressPhoto>("spare", "id", "9")->getName(), "");
    EXPECT_EQ(roundTrip<MapData>("spare", "x, y, direction", "10, 20.7, 1")->getDirection(), 1);
    // Reads the row that the line above left in the table. The 20.7 is cut to 20, not rounded to
    // 21.
    EXPECT_EQ(data->queryMapPoint("select * from spare"), (std::vector<Vec2>{{10, 20}}));
}

TEST_F(DataManagerTest, FailuresGiveNeutralResults) {
    tolerateFailures();
    EXPECT_TRUE(data->queryGift("select * from nothing").empty());
    EXPECT_EQ(data->number("select id from nothing"), 0);
    EXPECT_EQ(data->update("update nothing set id = 1"), 0);

    // Only two columns are selected, so the other fields must keep their defaults, such as 0 for
    // the hair.
    const auto pets = data->queryPetModel("select id, name from petmodel order by id desc");
    ASSERT_EQ(pets.size(), 4u);
    EXPECT_EQ(pets[0]->getName(), "petD");
    EXPECT_EQ(pets[0]->getHair(), 0);
    // Only the returned list may hold the record; a reference too many would show as 2 and keep it
    // from being freed.
    EXPECT_EQ(pets[0]->referenceCount(), 1);
}

TEST_F(DataManagerTest, TheCacheKeepsToolsByIdAndSparesTheFlagsWhenCleaned) {
    CacheManager* cache = CacheManager::getInstance();
    // Two rows share the id 1, and the later one must win in the cache.
    data->update("delete from cardtool; insert into cardtool (id, name) values (1, 'old'), (1, 'new')");
    cache->setToolData("card");
    // Tool 2 has no row, so its flag and point are kept apart from the tool data. Cleaning then
    // drops the tools and the points but leaves the flag.
    cache->setToolOk(2, true);
    cache->setToolPoint(2, {5, 6});
    EXPECT_EQ(cache->getToolData(1)->getName(), "new");
    EXPECT_EQ(cache->getToolData(2), nullptr);

    cache->cleanAllData();
    EXPECT_EQ(cache->getToolData(1), nullptr);
    EXPECT_EQ(cache->getToolPoint(2), Vec2{});
    EXPECT_TRUE(cache->getToolOk(2));
}

} // namespace
} // namespace velmira
