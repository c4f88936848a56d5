/*
 * Shows one SpriteFrame, which is a texture and the part of it to draw. Files and textures are
 * first turned into frames, and setting a frame also sets the content size. Drawing stretches that
 * part over the node's bounds, and an empty sprite draws nothing.
 */
#include "scene/Sprite.h"

#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/SpriteFrame.h"
#include "graphics/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createAndInit<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return create(SpriteFrameCache::get().load(file));
}

Sprite* Sprite::create(Texture* texture) {
    return create(SpriteFrame::create(texture));
}

Sprite* Sprite::create(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(kAnchorMiddle);
}

bool Sprite::setPicture(std::string_view file) {
    SpriteFrame* frame = SpriteFrameCache::get().load(file);
    // A failed load leaves the old picture, whereas passing null to `setFrame` empties the sprite.
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->rect().size : Size{});
}

void Sprite::setTextureRect(const Rect& rect) {
    // The texture is taken from the old frame before the new one replaces it.
    frame_ = SpriteFrame::create(texture(), rect);
    setContentSize(rect.size);
}

bool Sprite::isEmpty() const {
    return !frame_;
}

SpriteFrame* Sprite::frame() const {
    return frame_;
}

Texture* Sprite::texture() const {
    return frame_ ? frame_->texture() : nullptr;
}

Program* Sprite::program() const {
    return program_ ? program_.get() : Program::standard();
}

void Sprite::setProgram(Program* program) {
    // The standard program is stored as null, and `program()` turns null back into it.
    program_ = program == Program::standard() ? nullptr : program;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_)
        return;
    const Size whole = frame_->texture()->size();
    const Rect& part = frame_->rect();
    // Points become shares of the whole texture: a part from x 64 to 128 in a width of 256 runs
    // from 0.25 to 0.5.
    TexCoords coords{{part.left() / whole.width, part.top() / whole.height},
                     {part.right() / whole.width, part.bottom() / whole.height}};
    // Swapping coordinates mirrors the picture within unchanged bounds; both flips together turn
    // it by half a circle.
    if (flippedX_)
        std::swap(coords.lowerLeft.x, coords.upperRight.x);
    if (flippedY_)
        std::swap(coords.lowerLeft.y, coords.upperRight.y);
    renderer.drawRect({frame_->texture(), blend_, program_, globalZ()}, toWorld, localBounds(),
                      displayedColor(), coords);
}

} // namespace engine
