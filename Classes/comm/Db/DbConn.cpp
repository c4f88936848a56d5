/*
 * Opens the player's database as soon as the object is constructed.
 */
#include "comm/Db/DbConn.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Singleton.h"

namespace velmira {

DbConn* DbConn::getInstance() {
    return &immortal<DbConn>();
}

bool DbConn::init() {
    const std::string path = Files::get().writablePath() + std::string(kFileName);
    log::debug(" {} ", path);
    // SQLite creates a missing file, so the packaged copy must be installed before this.
    connection_.open(path);
    return true;
}

} // namespace velmira
