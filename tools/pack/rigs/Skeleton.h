#pragma once

#include "base/Job.h"

namespace pack {

struct Figure;

/// A figure's skeleton file, atlas file and pages.
Outputs skeletonFiles(const std::string& name, const Figure& figure);

} // namespace pack
