/*
 * Holds a reference to each loaded texture under its file name, so later loads return the same
 * object until its entry is removed.
 */
#include "graphics/TextureCache.h"

#include "core/Singleton.h"
#include "graphics/Image.h"
#include "graphics/Texture.h"

namespace engine {

TextureCache& TextureCache::get() {
    return immortal<TextureCache>();
}

Texture* TextureCache::load(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end())
        return found->second;
    // A failed load leaves no entry, so the next call tries the file again.
    const auto image = Image::load(file);
    return image ? textures_.emplace(file, Texture::create(std::move(*image))).first->second.get() : nullptr;
}

void TextureCache::purgeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
}

} // namespace engine
