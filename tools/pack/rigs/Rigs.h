#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

class Art;

/// Builds the skeleton or armature that a file below `folder` describes, and its loose pictures.
Jobs rigJobs(const fs::path& file, const fs::path& folder, Art& art);

} // namespace pack
