// How the SQLite wrapper reports trouble: on standard output, without a line end, and then it goes on.
#pragma once

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace velmira::sql {

/// For what a healthy game may meet too, such as a query without an answer.
void print(const char* message);
/// For a fault in a statement or in the database.
void fail(const char* message);
/// Reports the connection's last error.
void fail(sqlite3* db);
/// How often `fail` has been called, so that a playthrough can notice.
int failureCount();

/// Each check reports what is wrong and returns false.
bool checkDB(const sqlite3* db);
bool checkVM(const sqlite3_stmt* statement);
bool checkFieldIndex(int index, int fieldCount);

/// The index of the first field that `nameOf` calls exactly `name`. Reports and returns -1 if there is none.
int findField(const char* name, int fieldCount, const std::function<const char*(int)>& nameOf);

} // namespace velmira::sql
