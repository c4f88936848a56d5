// A picture that atlas regions lie on: one of the atlas's files, or a texture that the game supplies.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

#include <string>

namespace engine {

class Texture;

class AtlasPage final : public Ref {
public:
    /// The picture is loaded through the texture cache when it is first needed.
    AtlasPage(std::string picture, Size size);
    /// The page keeps the texture alive, and has its size in whole points.
    AtlasPage(std::string name, Texture* texture);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// Null when the picture does not load.
    Texture* texture();

private:
    std::string name_;
    Size size_;
    RefPtr<Texture> texture_;
    bool loaded_ = false;
};

} // namespace engine
