// The base of the content records, each a detached copy of one database row.
#pragma once

#include "Prelude.h"

namespace velmira {

class SqlCursor;

/// A subclass declares each field once, with COLUMN. Changing a record never changes the database.
class Record : public Ref {
public:
    /// Without a row, every field is zero or empty.
    explicit Record(const SqlCursor* row = nullptr) : row_(row) {}

    /// A record of the cursor's current row.
    template <class T>
    static RefPtr<T> fromRow(const SqlCursor& row) {
        RefPtr<T> record = makeRef<T>(&row);
        record->row_ = nullptr;
        return record;
    }

protected:
    /// For int, float and std::string.
    template <class Value>
    Value read(const char* column) const;

private:
    /// Set only while the fields are being initialised.
    const SqlCursor* row_;
};

/// A property of a record that starts with the value of the column.
#define COLUMN(Type, Name, column) PROPERTY(Type, Name, column##_, read<Type>(#column))

} // namespace velmira
