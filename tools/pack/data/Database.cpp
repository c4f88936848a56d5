/*
 * Runs SQL scripts in an in-memory SQLite database and returns its serialized bytes as the single
 * output file. The scripts are read and hashed at once, while the database is built only when the
 * job's function is called. An SQL error ends the build and names the script and line.
 */
#include "data/Database.h"

#include "base/SourceError.h"
#include "base/Text.h"

#include <sqlite3.h>

#include <memory>

namespace pack {
namespace {

constexpr const char* kDatabaseName = "velmira.db";

struct Script {
    fs::path file;
    std::string sql;
};

/// Goes statement by statement, so that an error can name its line.
void execute(sqlite3* database, const Script& script) {
    for (const char* next = script.sql.c_str(); *next;) {
        const auto start = static_cast<size_t>(next - script.sql.c_str());
        sqlite3_stmt* statement = nullptr;
        // Compiles one statement and moves `next` behind it. The statement stays null for a mere
        // comment or blank rest.
        int status = sqlite3_prepare_v2(database, next, -1, &statement, &next);
        if (statement) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
            }
            // Finalizing returns the error of the last step, so a failure while running is caught
            // below like one in compiling.
            status = sqlite3_finalize(statement);
        }
        if (status != SQLITE_OK) {
            const size_t line = lineAt(script.sql, script.sql.find_first_not_of(" \r\n", start));
            fail(fmt::format("{}:{}", script.file.string(), line), "{}", sqlite3_errmsg(database));
        }
    }
}

std::string buildDatabase(const std::vector<Script>& scripts) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    // Owns the handle before the check, because SQLite can hand one out even when opening fails.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK)
        throw std::runtime_error(sqlite3_errstr(status));
    for (const Script& script : scripts)
        execute(database.get(), script);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
    if (!bytes)
        throw std::runtime_error("the database is empty");
    return {bytes.get(), bytes.get() + size};
}

} // namespace

Jobs databaseJobs(const fs::path& schema) {
    std::vector<Script> scripts{{schema, readFile(schema)}};
    for (const fs::path& file : listFiles(schema.parent_path(), ".sql")) {
        if (file != schema)
            scripts.push_back({file, readFile(file)});
    }
    Hash inputs = Hash().add(kDatabaseName);
    for (const Script& script : scripts)
        inputs.add(script.sql);
    // The job holds its own copy, since the local list is gone once this function returns.
    return {{inputs, [scripts] { return Outputs{{kDatabaseName, buildDatabase(scripts)}}; }}};
}

} // namespace pack
