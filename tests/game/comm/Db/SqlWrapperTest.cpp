#include "comm/Db/SqlBinary.h"
#include "comm/Db/SqlConnection.h"
#include "comm/Db/SqlError.h"
#include "comm/Db/SqlText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <numeric>

namespace velmira {
namespace {

std::string printedBy(const std::function<void()>& work) {
    testing::internal::CaptureStdout();
    work();
    return testing::internal::GetCapturedStdout();
}

class SqlWrapperTest : public testing::Test {
protected:
    void SetUp() override {
        db.open(":memory:");
        db.execDML("create table toy (id integer, name text, price real);"
                   "insert into toy values (7, 'ball', 1.9), (8, null, null), (9, '12 bones', 3)");
    }

    SqlConnection db;
};

TEST_F(SqlWrapperTest, ACursorReadsRowsAndGivesTheDefaultForNull) {
    SqlCursor rows = db.execQuery("select * from toy where id < 9");
    EXPECT_EQ(rows.getIntField("id"), 7);
    EXPECT_STREQ(rows.getStringField("name"), "ball");
    EXPECT_DOUBLE_EQ(rows.getFloatField("price"), 1.9);

    SqlCursor moved = std::move(rows);
    moved.nextRow();
    EXPECT_STREQ(moved.getStringField("name", "none"), "none");
    EXPECT_DOUBLE_EQ(moved.getFloatField("price", 2.5), 2.5);
    for (int step = 0; step < 2; ++step) {
        moved.nextRow();
        EXPECT_TRUE(moved.eof());
    }
}

TEST_F(SqlWrapperTest, AnUnknownColumnGivesTheDefaultAndNotTheFirstColumn) {
    const SqlCursor rows = db.execQuery("select * from toy");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(rows.getIntField("Id", -1), -1); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(rows.fieldValue(3), nullptr); }), "Invalid field index requested");
}

TEST_F(SqlWrapperTest, Scalars) {
    struct Case {
        const char* sql;
        int value;
        const char* printed;
    };
    for (const Case& c : {Case{"select count(*) from toy", 3, ""},
                          {"select price from toy where id = 7", 1, ""},
                          {"select name from toy where id = 9", 12, ""},
                          {"select max(id) from toy where id > 9", 0, ""},
                          {"select id from toy where id > 9", 0, "Invalid scalar query"}})
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execScalar(c.sql), c.value) << c.sql; }), c.printed);
}

TEST_F(SqlWrapperTest, FailuresArePrintedAndLeaveTheConnectionUsable) {
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execDML("update toy set size = 1"), 0); }),
              "no such column: size");
    EXPECT_EQ(printedBy([&] { db.execQuery("select * from box"); }), "no such table: boxno such table: box");
    EXPECT_TRUE(db.execQuery("select * from box").eof());
    EXPECT_EQ(db.execDML("update toy set price = 0 where id > 7"), 2);

    db.close();
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execDML("delete from toy"), 0); }), "Database not open");
    EXPECT_EQ(printedBy([&] { db.open("/no/such/folder/toys.db"); }), "unable to open database file");
    EXPECT_EQ(db.execScalar("select count(*) from toy"), 0);
}

TEST_F(SqlWrapperTest, AFailedStepEndsTheRowsAndSparesABorrowedStatement) {
    const char* overflowsOnSecondRow = "select abs(-9223372036854775807 - (id - 7)) from toy";
    SqlStatement statement = db.compileStatement(overflowsOnSecondRow);
    for (const bool borrowed : {false, true, true}) {
        SqlCursor rows = borrowed ? statement.execQuery() : db.execQuery(overflowsOnSecondRow);
        ASSERT_FALSE(rows.eof());
        EXPECT_EQ(printedBy([&] { rows.nextRow(); }), "integer overflow");
        EXPECT_TRUE(rows.eof());
    }
}

TEST_F(SqlWrapperTest, AStatementIsBoundAndRunAgain) {
    SqlStatement insert = db.compileStatement("insert into toy values (?, ?, ?)");
    insert.bind(1, 20);
    insert.bind(2, "it's");
    insert.bind(3, 0.5);
    EXPECT_EQ(insert.execDML(), 1);
    const unsigned char blob[] = {4, 0, 2};
    insert.bindNull(1);
    insert.bind(2, blob, 3);
    EXPECT_EQ(insert.execDML(), 1);
    EXPECT_EQ(printedBy([&] { insert.bind(4, 1); }), "Error binding int param");

    EXPECT_EQ(db.lastRowId(), 5);
    EXPECT_EQ(db.execScalar(SqlText().format("select id from toy where name = %Q", "it's")), 20);
    const SqlCursor row = db.execQuery("select name from toy where id is null");
    int count = 0;
    EXPECT_EQ(row.getBlobField("name", count)[2], 2);
    EXPECT_EQ(count, 3);
}

TEST_F(SqlWrapperTest, ATableIsReadInAnyOrder) {
    SqlTable table = db.getTable("select * from toy");
    EXPECT_EQ(table.numRows(), 3);
    EXPECT_STREQ(table.fieldName(2), "price");
    table.setRow(1);
    EXPECT_EQ(printedBy([&] { table.setRow(3); }), "Invalid row index requested");
    EXPECT_EQ(table.getIntField(0), 8);
    EXPECT_TRUE(table.fieldIsNull("name"));
    EXPECT_DOUBLE_EQ(table.getFloatField("Price", 4.0), 4.0);

    const SqlTable failed = db.getTable("select * from box");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(failed.numRows(), 0); }), "Null Results pointer");
}

TEST_F(SqlWrapperTest, ATableNameCannotChangeTheExistenceQuery) {
    EXPECT_TRUE(db.tableExists("toy"));
    EXPECT_FALSE(db.tableExists("box' or '1'='1"));
}

TEST(SqlBinaryTest, AnyBytesSurviveAsATextWithoutQuotes) {
    std::vector<unsigned char> everyByte(1024);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    for (const std::vector<unsigned char>& bytes : {everyByte, {}, {0, 0, 39}}) {
        SqlBinary source;
        source.setBinary(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(std::strchr(reinterpret_cast<const char*>(source.getEncoded()), '\''), nullptr);
        SqlBinary copy;
        copy.setEncoded(source.getEncoded());
        EXPECT_EQ(std::vector(copy.getBinary(), copy.getBinary() + copy.getBinaryLength()), bytes);
    }
}

TEST(SqlBinaryTest, TheEncodedFormIsFixed) {
    const unsigned char bytes[] = {1, 2, 10};
    SqlBinary binary;
    binary.setBinary(bytes, 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(binary.getEncoded()), "\x03\xfe\xff\x07");

    const unsigned char badEscape[] = {5, 1, 4, 0};
    binary.setEncoded(badEscape);
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(binary.getBinaryLength(), -1); }), "Cannot decode binary");
}

TEST(SqlErrorTest, TheMessageNamesTheCode) {
    char text[] = "locked";
    EXPECT_EQ(SqlError(5, text, false).errorMessage(), "SQLITE_BUSY[5]: locked");
    EXPECT_EQ(SqlError(26, nullptr, true).errorMessage(), "UNKNOWN_ERROR[26]: ");
}

} // namespace
} // namespace velmira
