#pragma once

#include "base/Files.h"
#include "base/Job.h"

namespace pack {

class Art;
class Bitmap;

/// Renders every picture of a sheet.
Jobs pictureJobs(const fs::path& file, Art& art);

/// The sd/ file of a picture and its hd/ twin, in the format that the name ends in.
Outputs pictureFiles(const std::string& name, const Bitmap& bitmap, bool withTwin = true);

} // namespace pack
