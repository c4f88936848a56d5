/*
 * Keeps a text file in the packed folder, with a line for each packed file: the key of its inputs,
 * its stamp and its name. The constructor reads it, keep() and record() mark keys as current,
 * removeLeftovers() drops the other keys with their files, and save() writes what remains.
 * Removing comes after all keys are settled, or files still wanted would go. Nothing here locks,
 * so threads that share a manifest must take turns.
 */
#include "Manifest.h"

#include "base/Files.h"

#include <fmt/core.h>

#include <fstream>

namespace pack {
namespace {
constexpr const char* kFileName = ".manifest";
}

Manifest::Manifest(fs::path folder) : folder_(std::move(folder)) {
    std::ifstream in(folder_ / kFileName);
    uint64_t key = 0;
    // The name comes last and takes the rest of the line, so it may contain spaces.
    for (std::string stamp, file; std::getline(in >> key >> stamp >> std::ws, file);)
        entries_[key][file] = stamp;
}

std::vector<std::string> Manifest::keep(uint64_t key) {
    std::vector<std::string> files;
    // One changed file turns down the whole set. An unknown key gets an empty entry and so gives
    // no files either.
    for (const auto& [file, stamp] : entries_[key]) {
        if (stamp != stampOf(file))
            return {};
        files.push_back(file);
    }
    current_.insert(key);
    return files;
}

void Manifest::record(uint64_t key, const std::vector<std::string>& files) {
    Stamps stamps;
    for (const std::string& file : files)
        stamps[file] = stampOf(file);
    entries_[key] = std::move(stamps);
    current_.insert(key);
}

std::set<std::string> Manifest::removeLeftovers() {
    std::set<std::string> leftovers;
    for (const auto& entry : entries_) {
        for (const auto& [file, stamp] : entry.second)
            leftovers.insert(file);
    }
    std::erase_if(entries_, [this](const auto& entry) { return !current_.contains(entry.first); });
    // A source that changed often makes the same file name under a new key, so names that a
    // current key lists are taken off again.
    for (const auto& entry : entries_) {
        for (const auto& [file, stamp] : entry.second)
            leftovers.erase(file);
    }
    for (const std::string& file : leftovers)
        fs::remove(folder_ / file);
    return leftovers;
}

void Manifest::save() const {
    std::string text;
    for (const auto& [key, stamps] : entries_) {
        for (const auto& [file, stamp] : stamps)
            text += fmt::format("{} {} {}\n", key, stamp, file);
    }
    writeFile(folder_ / kFileName, text);
}

std::string Manifest::stampOf(const std::string& file) const {
    const fs::path path = folder_ / file;
    // Differs from any stamp with a size and a time, so keep() turns down a file that was deleted.
    if (!fs::is_regular_file(path))
        return "missing";
    return fmt::format("{}@{}", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
}

} // namespace pack
