/*
 * Prints the wrapper's messages and counts the failures in one number shared by all connections.
 * The checks return their verdict, so that callers can leave early.
 */
#include "comm/Db/SqlReport.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace velmira::sql {
namespace {

int failures = 0;

} // namespace

void print(const char* message) {
    // The fixed format keeps a percent sign in the message from being taken as a conversion.
    std::printf("%s", message);
}

void fail(const char* message) {
    ++failures;
    print(message);
}

void fail(sqlite3* db) {
    fail(sqlite3_errmsg(db));
}

int failureCount() {
    return failures;
}

bool checkDB(const sqlite3* db) {
    if (!db)
        fail("Database not open");
    return db != nullptr;
}

bool checkVM(const sqlite3_stmt* statement) {
    // Uses print, so a null statement does not raise failureCount.
    if (!statement)
        print("Null Virtual Machine pointer");
    return statement != nullptr;
}

bool checkFieldIndex(int index, int fieldCount) {
    const bool valid = index >= 0 && index < fieldCount;
    if (!valid)
        fail("Invalid field index requested");
    return valid;
}

int findField(const char* name, int fieldCount, const std::function<const char*(int)>& nameOf) {
    // A null name skips the loop and is reported like an unknown one.
    for (int index = 0; name && index < fieldCount; ++index) {
        if (std::strcmp(name, nameOf(index)) == 0)
            return index;
    }
    fail("Invalid field name requested");
    return -1;
}

} // namespace velmira::sql
