/*
 * Reads an atlas file into pages and named regions, and copies atlases for users that repoint
 * their regions. Loading fills the pages first because a region refers to its page by position. A
 * copy shares the pages, and so their textures, but owns its regions.
 */
#include "animation/Atlas.h"

#include "animation/RigJson.h"

namespace engine {
namespace {

Size readSize(const RigJson& json) {
    const Size size{json["width"].number(), json["height"].number()};
    json.require(size.width > 0 && size.height > 0, "has an entry without an area");
    return size;
}

RefPtr<AtlasRegion> readRegion(const RigJson& json, const RefVector<AtlasPage>& pages) {
    auto region = makeRef<AtlasRegion>(json["name"].text(), readSize(json));
    // The page number must be whole and within the list; with two pages, only 0 and 1 pass.
    // Without a page the region keeps its size and stays blank.
    if (json["page"].exists())
        region->placeOn(pages[json["page"].index(pages.size())], {json["x"].number(), json["y"].number()});
    return region;
}

} // namespace

RefPtr<Atlas> Atlas::load(std::string_view file) {
    auto atlas = makeRef<Atlas>();
    const bool sound = RigJson::read(file, [&](const RigJson& root) {
        for (const RigJson& page : root["pages"].elements())
            atlas->pages_.push_back(makeRef<AtlasPage>(page["picture"].text(), readSize(page)));
        root["pages"].require(!atlas->pages_.empty(), "is empty");
        for (const RigJson& json : root["regions"].elements()) {
            const auto region = readRegion(json, atlas->pages_);
            // When a name occurs twice, the later region replaces the earlier one.
            atlas->regions_[region->name()] = region;
        }
    });
    return sound ? atlas : nullptr;
}

RefPtr<Atlas> Atlas::clone() const {
    auto copy = makeRef<Atlas>();
    copy->pages_ = pages_;
    for (const auto& [name, region] : regions_)
        copy->regions_.emplace_hint(copy->regions_.end(), name, region->clone());
    return copy;
}

AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second.get();
}

} // namespace engine
