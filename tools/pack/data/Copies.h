#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

/// Copies a file to where it lies below `folder`.
Jobs copyJobs(const fs::path& file, const fs::path& folder);

/// Copies the installed fonts that a table lists under the names it gives them.
Jobs fontJobs(const fs::path& table);

} // namespace pack
