/*
 * Turns files that need no conversion into ready jobs that hold their contents.
 */
#include "data/Copies.h"

#include "base/Json.h"
#include "base/SourceError.h"

namespace pack {

Jobs copyJobs(const fs::path& file, const fs::path& folder) {
    // The output name comes from the two paths alone, without a look at the disk.
    return {readyJob({file.lexically_relative(folder).string(), readFile(file)})};
}

Jobs fontJobs(const fs::path& table) {
    const Json fonts = Json::load(table);
    Jobs jobs;
    for (const Json& font : fonts.members()) {
        if (!fs::exists(font.text()))
            fail(font.where(), "{} is not installed; see packages.txt", font.text());
        jobs.push_back(readyJob({font.key(), readFile(font.text())}));
    }
    return jobs;
}

} // namespace pack
