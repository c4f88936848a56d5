#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace pack {

/// What one run did; files are named from the destination folder.
struct Report {
    std::set<std::string> written;
    std::set<std::string> removed;
    std::set<std::string> errors;
};

/// Brings the packed content up to date with its sources. A bad source is reported and the rest still built.
Report packContent(const std::filesystem::path& sources, const std::filesystem::path& destination);

} // namespace pack
