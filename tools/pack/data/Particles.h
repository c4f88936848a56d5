#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

/// Writes a property list for each effect that a file describes.
Jobs particleJobs(const fs::path& file);

} // namespace pack
