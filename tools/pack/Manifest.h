#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// Remembers between runs which inputs each packed file was made from.
class Manifest final {
public:
    explicit Manifest(std::filesystem::path folder);

    /// The files made from these inputs, if all are still as they were written; otherwise none.
    std::vector<std::string> keep(uint64_t key);
    void record(uint64_t key, const std::vector<std::string>& files);

    /// Deletes the files of earlier runs that this one has neither kept nor recorded, and names them.
    std::set<std::string> removeLeftovers();
    void save() const;

private:
    /// Size and time of writing, by file name.
    using Stamps = std::map<std::string, std::string>;

    std::string stampOf(const std::string& file) const;

    std::filesystem::path folder_;
    std::map<uint64_t, Stamps> entries_;
    std::set<uint64_t> current_;
};

} // namespace pack
