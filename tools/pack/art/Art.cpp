/*
 * Holds the palettes and sheets that drawings refer to, and resolves references to elements on
 * them. Palettes are all read by the constructor and never change, so looking them up takes no
 * lock. Sheets are read on first use and cached behind a mutex under their normalised path; find()
 * reaches them through findSheet() and sheet().
 */
#include "art/Art.h"

#include "base/Json.h"
#include "base/SourceError.h"

namespace pack {

Art::Art(fs::path sheetFolder, const fs::path& paletteFolder) : folder_(std::move(sheetFolder)) {
    for (const fs::path& file : listFiles(paletteFolder, ".json")) {
        const Json palettes = Json::load(file);
        for (const Json& palette : palettes.members()) {
            // emplace() refuses a name that is taken, whichever file had it first.
            if (!palettes_.emplace(palette.key(), Palette(palette)).second)
                fail(palette.where(), "another file has a palette of this name");
        }
    }
}

const Sheet& Art::sheet(const fs::path& file) {
    // Held while the sheet loads, so two threads never read the same one twice. If loading throws,
    // the entry stays empty and the next call tries again.
    const std::scoped_lock lock(mutex_);
    std::unique_ptr<Sheet>& sheet = sheets_[file.lexically_normal()];
    if (!sheet)
        sheet = std::make_unique<Sheet>(file.lexically_normal());
    // The map owns the sheet through a pointer and never drops it, so the reference lasts as long
    // as this object.
    return *sheet;
}

const Sheet* Art::findSheet(const std::string& path, const Sheet* near) {
    // Without a near sheet both places are the art folder.
    for (const fs::path& folder : {near ? near->file().parent_path() : folder_, folder_}) {
        if (fs::is_regular_file(folder / path))
            return &sheet(folder / path);
    }
    return nullptr;
}

std::optional<Element> Art::find(const std::string& reference, const Sheet& from) {
    const size_t mark = reference.find('#');
    // "id" and "#id" stay on the sheet they are seen from. "other.svg#id" has its mark at 9, which
    // gives the path "other.svg" and the name "id".
    const Sheet* on =
        mark == 0 || mark == reference.npos ? &from : findSheet(reference.substr(0, mark), &from);
    const std::string id = mark == reference.npos ? reference : reference.substr(mark + 1);
    if (!on || !on->elements().contains(id))
        return std::nullopt;
    return Element{on, on->elements().at(id)};
}

const Palette* Art::findPalette(const std::string& name) const {
    return palettes_.contains(name) ? &palettes_.at(name) : nullptr;
}

} // namespace pack
