/*
 * Reads SQLite's flat array of cells as a grid, checking that there is an array before any index
 * is looked at. A name is resolved to an index in the heading row, so both ways of reading a field
 * end in the same lookup.
 */
#include "comm/Db/SqlTable.h"

#include "comm/Db/SqlReport.h"

#include <sqlite3.h>

namespace velmira {

int SqlTable::numFields() const {
    return checkResults() ? fieldCount_ : 0;
}

int SqlTable::numRows() const {
    return checkResults() ? rowCount_ : 0;
}

void SqlTable::setRow(int row) {
    if (checkResults() && checkRow(row))
        currentRow_ = row;
}

const char* SqlTable::fieldName(int index) const {
    return checkResults() && sql::checkFieldIndex(index, fieldCount_) ? cells_[index] : nullptr;
}

const char* SqlTable::fieldValue(int index) const {
    if (!checkResults() || !sql::checkFieldIndex(index, fieldCount_) || !checkRow(currentRow_))
        return nullptr;
    // The heading row fills the first fieldCount_ cells, so data starts one row later: with 3
    // fields, row 1 and index 2 give (1 + 1) * 3 + 2 = cell 8.
    return cells_[(currentRow_ + 1) * fieldCount_ + index];
}

const char* SqlTable::fieldValue(const char* name) const {
    if (!checkResults())
        return nullptr;
    const int index = sql::findField(name, fieldCount_, [this](int field) { return cells_[field]; });
    return index < 0 ? nullptr : fieldValue(index);
}

void SqlTable::FreeCells::operator()(char** cells) const {
    // SQLite allocated the array and its texts together, so its own function must free them;
    // pointers handed out by the readers end here too.
    sqlite3_free_table(cells);
}

bool SqlTable::checkResults() const {
    if (!cells_)
        sql::print("Null Results pointer");
    return cells_ != nullptr;
}

bool SqlTable::checkRow(int row) const {
    const bool valid = row >= 0 && row < rowCount_;
    if (!valid)
        sql::fail("Invalid row index requested");
    return valid;
}

} // namespace velmira
