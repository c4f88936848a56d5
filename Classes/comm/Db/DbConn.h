// Owns the one connection to the player's copy of the content database, which it opens on first use.
#pragma once

#include "Prelude.h"
#include "comm/Db/SqlConnection.h"

namespace velmira {

class DbConn final {
public:
    static constexpr std::string_view kFileName = "velmira.db";

    static DbConn* getInstance();
    DbConn() { init(); }

    /// Opens the file in the writable directory. True even when that fails: each statement then says so.
    bool init();
    void closeDB() { connection_.close(); }
    SqlConnection& connection() { return connection_; }

    PROPERTY(std::string, ModelName, modelName_);

private:
    SqlConnection connection_;
};

} // namespace velmira
