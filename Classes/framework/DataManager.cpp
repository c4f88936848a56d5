/*
 * Runs SQL texts on the connection held by DbConn and returns a number, a count of changes or a
 * list built from rows. The list queries hand a callback to forEachRow, which alone steps the
 * cursor.
 */
#include "framework/DataManager.h"

#include "comm/Db/DbConn.h"
#include "core/Singleton.h"

namespace velmira {
namespace {

SqlConnection& database() {
    return DbConn::getInstance()->connection();
}

} // namespace

DataManager* DataManager::getInstance() {
    return &immortal<DataManager>();
}

int DataManager::number(const std::string& sql) {
    return database().execScalar(sql);
}

int DataManager::update(const std::string& sql) {
    return database().execDML(sql);
}

std::vector<Vec2> DataManager::queryMapPoint(const std::string& sql) {
    std::vector<Vec2> points;
    forEachRow(sql, [&points](const SqlCursor& row) {
        points.push_back(
            {static_cast<float>(row.getIntField("x")), static_cast<float>(row.getIntField("y"))});
    });
    return points;
}

// Calls read once per row, in order, and not at all for an empty result. It is the same cursor
// each time, so read must take its values out before it returns.
void DataManager::forEachRow(const std::string& sql, const std::function<void(const SqlCursor&)>& read) {
    for (SqlCursor row = database().execQuery(sql); !row.eof(); row.nextRow())
        read(row);
}

} // namespace velmira
