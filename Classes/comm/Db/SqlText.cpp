/*
 * Formats into a buffer that SQLite allocates, copies it into the held string and frees the buffer
 * at once.
 */
#include "comm/Db/SqlText.h"

#include <sqlite3.h>

#include <cstdarg>

namespace velmira {

const char* SqlText::format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    char* formatted = sqlite3_vmprintf(pattern, arguments);
    va_end(arguments);
    // The result is null when memory runs out, and the held text then becomes empty.
    text_ = formatted ? formatted : "";
    sqlite3_free(formatted);
    return c_str();
}

} // namespace velmira
