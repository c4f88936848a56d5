#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

/// Makes a levelled MP3 file from each recipe of a table.
Jobs soundJobs(const fs::path& table);

} // namespace pack
