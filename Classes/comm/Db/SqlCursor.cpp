/*
 * Walks a statement row by row and reads columns of the current row. The constructor takes the
 * first step, so eof has an answer at once, and nextRow takes one more until SQLite returns
 * something other than a row. Lookups by name go through valueIndex, which reduces a missing
 * column and a NULL to the same -1. An owned statement is finalized with the cursor; a borrowed
 * one stays with its SqlStatement.
 */
#include "comm/Db/SqlCursor.h"

#include "comm/Db/SqlReport.h"

#include <sqlite3.h>

#include <utility>

namespace velmira {

SqlCursor::SqlCursor(sqlite3* db, sqlite3_stmt* statement, Ownership ownership)
    : db_(db), statement_(statement), ownership_(ownership) {
    step();
    // Counted after the step, which drops the statement on an error; SQLite counts 0 columns for
    // null.
    fieldCount_ = sqlite3_column_count(statement_);
}

// The members start with their defaults, so the assignment finds nothing of its own to release.
SqlCursor::SqlCursor(SqlCursor&& other) noexcept {
    *this = std::move(other);
}

SqlCursor& SqlCursor::operator=(SqlCursor&& other) noexcept {
    if (this != &other) {
        finalize();
        db_ = other.db_;
        // The source is left null and at its end, so its destructor cannot finalize the same
        // statement again.
        statement_ = std::exchange(other.statement_, nullptr);
        eof_ = std::exchange(other.eof_, true);
        fieldCount_ = other.fieldCount_;
        ownership_ = other.ownership_;
    }
    return *this;
}

SqlCursor::~SqlCursor() {
    finalize();
}

bool SqlCursor::eof() const {
    // Only prints a message. Wherever statement_ is null, eof_ is true, so a loop over the rows
    // still ends.
    sql::checkVM(statement_);
    return eof_;
}

void SqlCursor::nextRow() {
    // SQLite would start the query over if it were stepped past its end.
    if (sql::checkVM(statement_) && !eof_)
        step();
}

void SqlCursor::finalize() {
    if (ownership_ == Ownership::Borrowed)
        return;
    eof_ = true;
    // Finalizing null gives SQLITE_OK, so a second call reports nothing.
    if (sqlite3_finalize(std::exchange(statement_, nullptr)) != SQLITE_OK)
        sql::fail(db_);
}

int SqlCursor::getIntField(const char* name, int fallback) const {
    const int index = valueIndex(name);
    return index < 0 ? fallback : sqlite3_column_int(statement_, index);
}

double SqlCursor::getFloatField(const char* name, double fallback) const {
    const int index = valueIndex(name);
    return index < 0 ? fallback : sqlite3_column_double(statement_, index);
}

const char* SqlCursor::getStringField(const char* name, const char* fallback) const {
    const int index = valueIndex(name);
    return index < 0 ? fallback : fieldValue(index);
}

const unsigned char* SqlCursor::getBlobField(const char* name, int& byteCount) const {
    byteCount = 0;
    const int index = valueIndex(name);
    return index < 0 ? nullptr : getBlobField(index, byteCount);
}

const unsigned char* SqlCursor::getBlobField(int index, int& byteCount) const {
    byteCount = 0;
    if (!hasField(index))
        return nullptr;
    // The bytes are fetched before their count, since the fetch may convert the value and change
    // its size.
    const void* bytes = sqlite3_column_blob(statement_, index);
    byteCount = sqlite3_column_bytes(statement_, index);
    return static_cast<const unsigned char*>(bytes);
}

int SqlCursor::numFields() const {
    sql::checkVM(statement_);
    return fieldCount_;
}

int SqlCursor::fieldIndex(const char* name) const {
    if (!sql::checkVM(statement_))
        return -1;
    return sql::findField(name, fieldCount_,
                          [this](int index) { return sqlite3_column_name(statement_, index); });
}

const char* SqlCursor::fieldValue(int index) const {
    // A NULL value gives a null pointer here, whereas getStringField gives its fallback.
    return hasField(index) ? reinterpret_cast<const char*>(sqlite3_column_text(statement_, index)) : nullptr;
}

const char* SqlCursor::fieldDeclType(int index) const {
    return hasField(index) ? sqlite3_column_decltype(statement_, index) : nullptr;
}

int SqlCursor::fieldDataType(int index) const {
    return hasField(index) ? sqlite3_column_type(statement_, index) : SQLITE_NULL;
}

void SqlCursor::step() {
    // For a null statement SQLite returns a misuse code, so a query that did not compile takes the
    // failure path below.
    const int code = sqlite3_step(statement_);
    eof_ = code != SQLITE_ROW;
    if (code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    // Dropping the pointer keeps later calls from stepping a failed statement. A borrowed one is
    // only reset, because its SqlStatement still holds it and will finalize it.
    sqlite3_stmt* failed = std::exchange(statement_, nullptr);
    if (ownership_ == Ownership::Owned)
        sqlite3_finalize(failed);
    else
        sqlite3_reset(failed);
    sql::fail(db_);
}

bool SqlCursor::hasField(int index) const {
    return sql::checkVM(statement_) && sql::checkFieldIndex(index, fieldCount_);
}

int SqlCursor::valueIndex(const char* name) const {
    const int index = fieldIndex(name);
    // The index is tested first, or a name that fieldIndex has already reported would be reported
    // again as a bad index.
    return index >= 0 && fieldDataType(index) != SQLITE_NULL ? index : -1;
}

} // namespace velmira
