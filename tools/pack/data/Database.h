#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

/// Builds the content database from its schema and then the other .sql files beside it, in name order.
Jobs databaseJobs(const fs::path& schema);

} // namespace pack
