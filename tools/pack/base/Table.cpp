/*
 * Expands a table's entries in file order into complete values, so an entry named by "like" passes
 * on what its own base gave it.
 */
#include "base/Table.h"

#include "base/SourceError.h"

namespace pack {

std::map<std::string, Json> loadTable(const fs::path& file) {
    const Json source = Json::load(file);
    std::map<std::string, Json> entries;
    for (const Json& own : source.members()) {
        if (own.key() == "defaults")
            continue;
        const Json* base = source.find("defaults");
        if (const Json* like = own.find("like")) {
            if (!entries.contains(like->text()))
                fail(like->where(), "no earlier entry is named \"{}\"", like->text());
            base = &entries.at(like->text());
        }
        Json entry = base ? *base : own;
        if (base)
            entry.merge(own);
        // A repeated name keeps its first entry, since emplace does not overwrite.
        entries.emplace(own.key(), entry);
    }
    return entries;
}

} // namespace pack
