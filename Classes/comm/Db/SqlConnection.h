// A connection to one SQLite file. Nothing here throws: a failure is printed and gives a neutral result.
#pragma once

#include "comm/Db/SqlCursor.h"
#include "comm/Db/SqlStatement.h"
#include "comm/Db/SqlTable.h"

#include <cstdint>
#include <string>

namespace velmira {

class SqlConnection final {
public:
    SqlConnection() = default;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    /// Creates the file if there is none.
    void open(const std::string& path);
    void close();
    void setBusyTimeout(int milliseconds);

    /// Runs statements that change data. Returns the number of rows changed, 0 after a failure.
    int execDML(const std::string& sql);
    /// The cursor stands on the first row, or at its end if there is none or the query failed.
    SqlCursor execQuery(const std::string& sql);
    /// The first column of the first row as an integer; 0 if there is none.
    int execScalar(const std::string& sql);
    SqlStatement compileStatement(const std::string& sql);
    /// The whole result at once.
    SqlTable getTable(const std::string& sql);

    bool tableExists(const std::string& name);
    std::int64_t lastRowId() const;

private:
    sqlite3_stmt* compile(const std::string& sql);

    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = 60000;
    /// The log names a file that cannot be written only once.
    bool storageHasFailed_ = false;
};

} // namespace velmira
