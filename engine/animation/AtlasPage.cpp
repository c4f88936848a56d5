/*
 * Gives a page its texture, either handed over at construction or loaded by name on first use.
 */
#include "animation/AtlasPage.h"

#include "graphics/Texture.h"
#include "graphics/TextureCache.h"

namespace engine {

AtlasPage::AtlasPage(std::string picture, Size size) : name_(std::move(picture)), size_(size) {}

AtlasPage::AtlasPage(std::string name, Texture* texture)
    : name_(std::move(name)),
      size_{std::trunc(texture->size().width), std::trunc(texture->size().height)},
      texture_(texture),
      loaded_(true) {}

Texture* AtlasPage::texture() {
    // The flag is set before loading, so a picture that fails is not tried again.
    if (!std::exchange(loaded_, true))
        texture_ = TextureCache::get().load(name_);
    return texture_;
}

} // namespace engine
