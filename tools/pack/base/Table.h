#pragma once

#include "base/Json.h"

#include <map>

namespace pack {

/// The entries of a JSON file by name, each laid over the file's "defaults" or the earlier entry it is
/// "like".
std::map<std::string, Json> loadTable(const fs::path& file);

} // namespace pack
