// Holds a text made with SQLite's printf, whose %q and %Q quote values safely.
#pragma once

#include <string>

namespace velmira {

class SqlText final {
public:
    /// Replaces the held text, and returns it.
    const char* format(const char* pattern, ...);
    void clear() { text_.clear(); }
    const char* c_str() const { return text_.c_str(); }

private:
    std::string text_;
};

} // namespace velmira
