/*
 * Builds frames from part or all of a texture, passing a null texture on as a null frame.
 */
#include "graphics/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {Vec2{}, texture->size()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? makeForFrame<SpriteFrame>(*texture, rect) : nullptr;
}

} // namespace engine
