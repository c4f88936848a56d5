/*
 * Builds a message from a code's name, its number and the given text, so that the failure can be
 * read later without the connection. Names come from a table indexed by code, and a switch handles
 * the codes beyond it.
 */
#include "comm/Db/SqlError.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>

namespace velmira {
namespace {

// The position is the code: SQLITE_BUSY is 5 and stands at index 5, so the order must be kept.
constexpr std::array kCodeNames = {
    "SQLITE_OK",       "SQLITE_ERROR",   "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",
    "SQLITE_BUSY",     "SQLITE_LOCKED",  "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
    "SQLITE_IOERR",    "SQLITE_CORRUPT", "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN",
    "SQLITE_PROTOCOL", "SQLITE_EMPTY",   "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
    "SQLITE_MISMATCH", "SQLITE_MISUSE",  "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",
    "SQLITE_RANGE"};
// Catches a name added or left out, but not two that are swapped.
static_assert(kCodeNames.size() == SQLITE_RANGE + 1);

} // namespace

SqlError::SqlError(int code, char* message, bool freeMessage)
    : code_(code),
      message_(fmt::format("{}[{}]: {}", errorCodeAsString(code), code, message ? message : "")) {
    // Freed only now, after message_ has copied the text.
    if (freeMessage)
        sqlite3_free(message);
}

const char* SqlError::errorCodeAsString(int code) {
    switch (code) {
    case SQLITE_ROW:
        return "SQLITE_ROW";
    case SQLITE_DONE:
        return "SQLITE_DONE";
    case kWrapperError:
        return "WRAPPER_ERROR";
    default:
        // An extended code such as 266 lies beyond the table and gives UNKNOWN_ERROR.
        return code >= SQLITE_OK && code <= SQLITE_RANGE ? kCodeNames[code] : "UNKNOWN_ERROR";
    }
}

} // namespace velmira
