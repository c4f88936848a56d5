// Finds and reads the packaged files, and writes the player's own safely.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files final {
public:
    struct Found {
        std::string path;
        int pixelsPerPoint = 1; ///< 2 for a file from the search path "hd/".
    };

    static Files& get();

    /// The host sets both folders before the game starts. They are reported absolute, with a trailing slash.
    void setPackageRoot(std::string folder);
    const std::string& packageRoot() const { return packageRoot_; }
    void setWritablePath(std::string folder);
    const std::string& writablePath() const { return writablePath_; }

    /// Folders, absolute or inside the package, that are tried in order; the package root comes last.
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    /// Looks a name up on the search paths, silently. An absolute path stands for itself.
    std::optional<Found> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }

    /// The file's bytes. One that is missing or unreadable is reported as bad.
    std::optional<std::string> read(std::string_view name);

    /// Logs that a file is missing or damaged, once for each name.
    void reportBad(std::string_view name, std::string_view reason);

    /// Replaces the file at `path` in one step: whatever happens, it holds the old bytes or the new.
    [[nodiscard]] static std::error_code writeAtomically(const std::string& path, std::string_view bytes);

private:
    std::string packageRoot_ = "./";
    std::string writablePath_ = "./";
    std::vector<std::string> searchPaths_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace engine
