/*
 * Opens a connection for a single call, runs the statements on it and closes it again, keeping
 * just one value from all the rows.
 */
#include "Database.h"

#include "Words.h"
#include "core/Files.h"

#include <sqlite3.h>

#include <memory>

namespace playtest::database {
namespace {

int keepFirst(void* result, int /*columns*/, char** values, char** /*names*/) {
    auto& first = *static_cast<std::optional<std::string>*>(result);
    // Rows of later statements come here too and must not replace the value; an SQL NULL is kept
    // as text, so it still counts as found.
    if (!first)
        first = values[0] ? values[0] : "null";
    return SQLITE_OK;
}

} // namespace

std::string firstValue(const std::string& statements) {
    // A connection of its own sees only what the game has really stored.
    const std::string path = engine::Files::get().writablePath() + "velmira.db";
    sqlite3* opened = nullptr;
    // Without the create flag a missing file is an error, not a new empty database.
    const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);

    std::optional<std::string> first;
    if (status != SQLITE_OK ||
        sqlite3_exec(db.get(), statements.c_str(), keepFirst, &first, nullptr) != SQLITE_OK)
        throw Failure(sqlite3_errmsg(db.get()));
    return first.value_or("none");
}

} // namespace playtest::database
