/*
 * Runs SQL over one sqlite3 handle, either at once or by compiling it for a cursor or a statement.
 * The methods that run SQL check the handle first and pass failures to the sql report functions,
 * so the caller gets 0 or an empty object and carries on. Cursors from execQuery own their
 * compiled statement.
 */
#include "comm/Db/SqlConnection.h"

#include "comm/Db/SqlReport.h"
#include "comm/Db/SqlText.h"
#include "core/Log.h"

#include <sqlite3.h>

#include <cstdlib>
#include <utility>

namespace velmira {
namespace {

void reportAndFree(char* message, int code) {
    // SQLite may leave the message null, in which case the general text for the code is used.
    // Freeing null does nothing.
    sql::fail(message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
}

// These are primary codes, which SQLite returns unless extended codes are switched on.
bool isStorageFailure(int code) {
    return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
}

} // namespace

SqlConnection::~SqlConnection() {
    close();
}

void SqlConnection::open(const std::string& path) {
    close();
    // A failed open normally still yields a handle. It is kept, since it carries the error text
    // and has to be closed like any other.
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
        sql::fail(db_);
    // The timeout belongs to the handle, so the remembered value is applied again after each open.
    setBusyTimeout(busyTimeoutMs_);
}

void SqlConnection::close() {
    // With close_v2, SQLite keeps the connection alive until its last statement is finalized, so a
    // cursor may still be finalized after this. A null handle is ignored.
    sqlite3_close_v2(std::exchange(db_, nullptr));
}

void SqlConnection::setBusyTimeout(int milliseconds) {
    busyTimeoutMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

int SqlConnection::execDML(const std::string& sql) {
    if (!sql::checkDB(db_))
        return 0;
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK)
        return sqlite3_changes(db_);
    // The flag is set only when the code is a storage failure, so other errors do not use up the
    // single log entry.
    if (isStorageFailure(code) && !std::exchange(storageHasFailed_, true))
        engine::log::error("cannot save {}: {}", sqlite3_db_filename(db_, "main"), sqlite3_errstr(code));
    reportAndFree(message, code);
    return 0;
}

SqlCursor SqlConnection::execQuery(const std::string& sql) {
    if (!sql::checkDB(db_))
        return {};
    return {db_, compile(sql), SqlCursor::Ownership::Owned};
}

int SqlConnection::execScalar(const std::string& sql) {
    const SqlCursor cursor = execQuery(sql);
    // A failed query ends here too, because its cursor is at its end.
    if (cursor.eof() || cursor.numFields() < 1) {
        sql::print("Invalid scalar query");
        return 0;
    }
    const char* value = cursor.fieldValue(0);
    return value ? std::atoi(value) : 0;
}

SqlStatement SqlConnection::compileStatement(const std::string& sql) {
    if (!sql::checkDB(db_))
        return {};
    return {db_, compile(sql)};
}

SqlTable SqlConnection::getTable(const std::string& sql) {
    if (!sql::checkDB(db_))
        return {};
    char** cells = nullptr;
    char* message = nullptr;
    int rows = 0;
    int columns = 0;
    const int code = sqlite3_get_table(db_, sql.c_str(), &cells, &rows, &columns, &message);
    if (code == SQLITE_OK)
        return {cells, rows, columns};
    reportAndFree(message, code);
    return {};
}

bool SqlConnection::tableExists(const std::string& name) {
    SqlText text;
    // SQLite's %q doubles each quote, so a name such as o'k stays inside the literal as o''k.
    return execScalar(text.format("select count(*) from sqlite_master where type='table' and name='%q'",
                                  name.c_str())) > 0;
}

std::int64_t SqlConnection::lastRowId() const {
    return sql::checkDB(db_) ? sqlite3_last_insert_rowid(db_) : 0;
}

sqlite3_stmt* SqlConnection::compile(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        sql::fail(db_);
    // Null after an error, and also for a text that holds no statement.
    return statement;
}

} // namespace velmira
