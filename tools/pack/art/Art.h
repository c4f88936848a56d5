#pragma once

#include "art/Palette.h"
#include "art/Sheet.h"

#include <memory>
#include <mutex>

namespace pack {

/// All sheets and palettes, each read once, for any thread to look things up in.
class Art final {
public:
    Art(fs::path sheetFolder, const fs::path& paletteFolder);

    const Sheet& sheet(const fs::path& file);

    /// The sheet that `path` names, from the folder of `near` or else from the art folder; null if none.
    const Sheet* findSheet(const std::string& path, const Sheet* near = nullptr);

    /// The element that "id", "#id" or "other.svg#id" names, seen from a sheet.
    std::optional<Element> find(const std::string& reference, const Sheet& from);

    const Palette* findPalette(const std::string& name) const;

private:
    fs::path folder_;
    std::map<std::string, Palette> palettes_;
    std::mutex mutex_;
    std::map<fs::path, std::unique_ptr<Sheet>> sheets_;
};

} // namespace pack
