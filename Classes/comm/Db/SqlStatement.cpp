/*
 * Keeps one compiled statement for repeated use: bind the parameters, run it with execDML or
 * execQuery, then bind again. Parameters count from 1 and keep their values through a reset. After
 * execQuery, call reset before binding again; execDML does so itself. The object owns the
 * statement, so a cursor made from it must not outlive it.
 */
#include "comm/Db/SqlStatement.h"

#include "comm/Db/SqlReport.h"

#include <sqlite3.h>

#include <utility>

namespace velmira {

SqlStatement::SqlStatement(SqlStatement&& other) noexcept {
    *this = std::move(other);
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        finalize();
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

SqlStatement::~SqlStatement() {
    finalize();
}

int SqlStatement::execDML() {
    if (!isUsable())
        return 0;
    // Anything but DONE counts as a failure, even a row, so queries belong in execQuery.
    if (sqlite3_step(statement_) != SQLITE_DONE) {
        // Ends the failed run, so that the statement can be bound and run again.
        sqlite3_reset(statement_);
        sql::fail(db_);
        return 0;
    }
    const int changes = sqlite3_changes(db_);
    reset();
    return changes;
}

SqlCursor SqlStatement::execQuery() {
    if (!isUsable())
        return {};
    // The cursor takes its first step on construction, so the parameters must be bound by now.
    return {db_, statement_, SqlCursor::Ownership::Borrowed};
}

void SqlStatement::bind(int parameter, const char* text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller may free it
    // afterwards. The length -1 means up to the closing zero.
    checkBinding(sqlite3_bind_text(statement_, parameter, text, -1, SQLITE_TRANSIENT),
                 "Error binding string param");
}

void SqlStatement::bind(int parameter, int value) {
    checkBinding(sqlite3_bind_int(statement_, parameter, value), "Error binding int param");
}

void SqlStatement::bind(int parameter, double value) {
    checkBinding(sqlite3_bind_double(statement_, parameter, value), "Error binding double param");
}

void SqlStatement::bind(int parameter, const unsigned char* blob, int byteCount) {
    checkBinding(sqlite3_bind_blob(statement_, parameter, blob, byteCount, SQLITE_TRANSIENT),
                 "Error binding blob param");
}

void SqlStatement::bindNull(int parameter) {
    checkBinding(sqlite3_bind_null(statement_, parameter), "Error binding NULL param");
}

void SqlStatement::reset() {
    // The code returned is the error of the last run, not of the reset itself.
    if (sqlite3_reset(statement_) != SQLITE_OK)
        sql::fail(db_);
}

void SqlStatement::finalize() {
    if (sqlite3_finalize(std::exchange(statement_, nullptr)) != SQLITE_OK)
        sql::fail(db_);
}

bool SqlStatement::isUsable() const {
    return sql::checkDB(db_) && sql::checkVM(statement_);
}

void SqlStatement::checkBinding(int code, const char* message) const {
    // Names the cause when the statement is null, since the binding then fails with a mere misuse
    // code.
    sql::checkVM(statement_);
    if (code != SQLITE_OK)
        sql::fail(message);
}

} // namespace velmira
