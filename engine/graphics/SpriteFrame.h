// What a sprite shows: a rectangle of a texture.
#pragma once

#include "graphics/Texture.h"

namespace engine {

class SpriteFrame final : public Ref {
public:
    /// The whole texture; null for a null texture.
    static SpriteFrame* create(Texture* texture);
    /// `rect` is in points, measured from the picture's upper left corner with y running down.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    SpriteFrame(Texture& texture, const Rect& rect) : texture_(&texture), rect_(rect) {}

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

} // namespace engine
