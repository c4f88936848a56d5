// The whole result of a query, held as texts and read one chosen row at a time.
#pragma once

#include <cstdlib>
#include <memory>

namespace velmira {

class SqlTable final {
public:
    SqlTable() = default;
    /// Takes over SQLite's array of cells, in which a row of column names comes first.
    SqlTable(char** cells, int rows, int fields) : cells_(cells), rowCount_(rows), fieldCount_(fields) {}

    int numFields() const;
    int numRows() const;
    /// Rows are numbered from 0. A row that does not exist leaves the choice as it was.
    void setRow(int row);
    const char* fieldName(int index) const;

    /// A field is given by its index or its exact name. One that does not exist reads as NULL.
    const char* fieldValue(int index) const;
    const char* fieldValue(const char* name) const;

    bool fieldIsNull(auto field) const { return fieldValue(field) == nullptr; }

    int getIntField(auto field, int fallback = 0) const {
        const char* value = fieldValue(field);
        return value ? std::atoi(value) : fallback;
    }

    double getFloatField(auto field, double fallback = 0.0) const {
        const char* value = fieldValue(field);
        return value ? std::atof(value) : fallback;
    }

    const char* getStringField(auto field, const char* fallback = "") const {
        const char* value = fieldValue(field);
        return value ? value : fallback;
    }

private:
    struct FreeCells {
        void operator()(char** cells) const;
    };

    bool checkResults() const;
    bool checkRow(int row) const;

    std::unique_ptr<char*[], FreeCells> cells_;
    int rowCount_ = 0;
    int fieldCount_ = 0;
    int currentRow_ = 0;
};

} // namespace velmira
