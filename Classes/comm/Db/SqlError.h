// An SQLite result code with a readable message, for callers that want to pass a failure on as a value.
#pragma once

#include <string>

namespace velmira {

class SqlError final {
public:
    /// The code for a failure of the wrapper rather than of SQLite.
    static constexpr int kWrapperError = 1000;

    /// `message` may be null. With `freeMessage` it must be SQLite's own allocation, and is freed here.
    SqlError(int code, char* message, bool freeMessage);

    int errorCode() const { return code_; }
    /// Reads "SQLITE_BUSY[5]: message".
    const std::string& errorMessage() const { return message_; }

    static const char* errorCodeAsString(int code);

private:
    int code_ = 0;
    std::string message_;
};

} // namespace velmira
