/*
 * Copies a database out of the package once and then hands out the path of the copy. Call
 * createDatabase before databasePath, which treats a missing copy as fatal. Both build the target
 * with copyPath, so the same argument leads them to the same file.
 */
#include "comm/Db/DatabaseHelper.h"

#include "Prelude.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Singleton.h"

namespace velmira {

DatabaseHelper* DatabaseHelper::getInstance() {
    return &immortal<DatabaseHelper>();
}

// "db/a.db" gives "a.db", a path without a slash comes back whole, and one that ends in a slash
// gives an empty name.
std::string DatabaseHelper::fileName(const std::string& path) const {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool DatabaseHelper::createDatabase(const std::string& path) {
    Files& files = Files::get();
    if (!files.exists(path))
        return fail(fmt::format("{} is missing from {}", path, files.packageRoot()));
    const std::string target = copyPath(path);
    // An existing copy is kept even if the packaged file differs, so changes made in it survive.
    if (files.exists(target))
        return true;

    const std::optional<std::string> bytes = files.read(path);
    // An empty file must not be installed, because the check above would accept it on every later
    // run.
    if (!bytes || bytes->empty())
        return fail(fmt::format("the packaged {} is {}", path, bytes ? "empty" : "unreadable"));
    if (const std::error_code error = Files::writeAtomically(target, *bytes))
        return fail(fmt::format("cannot write {}: {}", target, error.message()));
    return true;
}

std::string DatabaseHelper::databasePath(const std::string& path) const {
    std::string target = copyPath(path);
    if (!Files::get().exists(target))
        log::fatal(fmt::format("lDatabaseExist: {} has not been installed", target));
    return target;
}

std::string DatabaseHelper::copyPath(const std::string& path) const {
    return Files::get().writablePath() + fileName(path);
}

bool DatabaseHelper::fail(std::string reason) {
    // A later success does not clear the text, so it describes the latest call only after a false
    // result.
    failure_ = std::move(reason);
    return false;
}

} // namespace velmira
