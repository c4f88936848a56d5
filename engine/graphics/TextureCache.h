// Loads each picture file once and shares its texture.
#pragma once

#include "core/Ref.h"

#include <string_view>

namespace engine {

class Texture;

class TextureCache final {
public:
    static TextureCache& get();

    /// Null, and reported as bad, when the file is missing or damaged. Hold it in a RefPtr to outlast a
    /// purge.
    Texture* load(std::string_view file);
    bool contains(std::string_view file) const { return textures_.contains(file); }

    /// Drops the textures that nothing else holds.
    void purgeUnused();
    void clear();

private:
    RefMap<Texture> textures_;
};

} // namespace engine
