// A prepared statement, which can be bound and run many times. Parameters are numbered from 1.
#pragma once

#include "comm/Db/SqlCursor.h"

namespace velmira {

class SqlStatement final {
public:
    SqlStatement() = default;
    /// Takes over the statement.
    SqlStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    ~SqlStatement();

    /// Returns the number of rows changed, and leaves the statement ready to run again.
    int execDML();
    /// The cursor borrows this statement and must not outlive it. Call `reset` before binding anew.
    SqlCursor execQuery();

    void bind(int parameter, const char* text);
    void bind(int parameter, int value);
    void bind(int parameter, double value);
    void bind(int parameter, const unsigned char* blob, int byteCount);
    void bindNull(int parameter);

    void reset();
    void finalize();

private:
    bool isUsable() const;
    void checkBinding(int code, const char* message) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace velmira
