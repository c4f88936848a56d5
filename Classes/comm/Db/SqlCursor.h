// One pass over the rows of a query: read the current row and call `nextRow` until `eof`.
#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace velmira {

class SqlCursor final {
public:
    enum class Ownership { Owned, Borrowed };

    /// A cursor without rows.
    SqlCursor() = default;
    /// Steps the statement to its first row.
    SqlCursor(sqlite3* db, sqlite3_stmt* statement, Ownership ownership);
    SqlCursor(SqlCursor&& other) noexcept;
    SqlCursor& operator=(SqlCursor&& other) noexcept;
    ~SqlCursor();

    bool eof() const;
    /// A step that fails ends the rows.
    void nextRow();
    void finalize();

    /// Names are matched exactly. A NULL value, or a name that the result lacks, gives `fallback`.
    int getIntField(const char* name, int fallback = 0) const;
    double getFloatField(const char* name, double fallback = 0.0) const;
    /// Texts and blobs stay valid until the next step.
    const char* getStringField(const char* name, const char* fallback = "") const;
    const unsigned char* getBlobField(const char* name, int& byteCount) const;
    const unsigned char* getBlobField(int index, int& byteCount) const;

    int numFields() const;
    /// -1 if the result has no such column.
    int fieldIndex(const char* name) const;
    const char* fieldValue(int index) const;
    const char* fieldDeclType(int index) const;
    /// One of SQLite's type codes; that of NULL for a bad index.
    int fieldDataType(int index) const;

private:
    void step();
    bool hasField(int index) const;
    /// The column's index, or -1 if it is missing or holds NULL.
    int valueIndex(const char* name) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool eof_ = true;
    int fieldCount_ = 0;
    Ownership ownership_ = Ownership::Borrowed;
};

} // namespace velmira
