/*
 * Fetches a column in the type of its field, or gives zero or an empty string without a row.
 */
#include "framework/Record.h"

#include "comm/Db/SqlCursor.h"

namespace velmira {

template <class Value>
Value Record::read(const char* column) const {
    if (!row_)
        return {};
    if constexpr (std::is_same_v<Value, int>)
        return row_->getIntField(column);
    else if constexpr (std::is_same_v<Value, float>)
        return static_cast<float>(row_->getFloatField(column));
    else
        return row_->getStringField(column);
}

// The template body is visible only here, so each field type needs its instantiation.
template int Record::read(const char*) const;
template float Record::read(const char*) const;
template std::string Record::read(const char*) const;

} // namespace velmira
