#pragma once

#include "base/Job.h"

namespace pack {

struct Figure;

/// A figure's armature file and the pictures of its displays.
Outputs armatureFiles(const std::string& file, const Figure& figure);

} // namespace pack
