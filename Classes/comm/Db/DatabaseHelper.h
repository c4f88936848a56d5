// Installs the packaged content database in the writable directory, where the game may change it.
#pragma once

#include <string>

namespace velmira {

class DatabaseHelper final {
public:
    static DatabaseHelper* getInstance();

    /// What follows the path's last slash.
    std::string fileName(const std::string& path) const;

    /// Copies the packaged file, unless there is a copy already. A copy is whole or absent, never partial.
    bool createDatabase(const std::string& path);
    /// Why `createDatabase` failed last, with the name of the file.
    const std::string& failure() const { return failure_; }

    /// Where the copy is. Stops the program if there is none.
    std::string databasePath(const std::string& path) const;

private:
    std::string copyPath(const std::string& path) const;
    bool fail(std::string reason);

    std::string failure_;
};

} // namespace velmira
