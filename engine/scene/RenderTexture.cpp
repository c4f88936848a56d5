/*
 * Pairs an offscreen framebuffer with a child sprite that shows its texture. Nodes and callbacks
 * are drawn through a temporary renderer that is flushed before the call returns, so the result
 * can be shown or read straight away.
 */
#include "scene/RenderTexture.h"

#include "core/Screen.h"
#include "graphics/Framebuffer.h"
#include "graphics/Image.h"
#include "graphics/Renderer.h"
#include "graphics/Texture.h"
#include "scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    return makeForFrame<RenderTexture>(size, Screen::get().pixelDensity());
}

RenderTexture::RenderTexture(Size size, int pixelsPerPoint)
    : framebuffer_(std::make_unique<Framebuffer>(static_cast<int>(size.width) * pixelsPerPoint,
                                                 static_cast<int>(size.height) * pixelsPerPoint,
                                                 pixelsPerPoint)),
      sprite_(Sprite::create(texture())) {
    sprite_->setFlippedY(true);
    attachChild(sprite_);
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::isUsable() const {
    return framebuffer_->isUsable();
}

Size RenderTexture::size() const {
    return texture()->size();
}

Texture* RenderTexture::texture() const {
    return &framebuffer_->texture();
}

Sprite* RenderTexture::sprite() const {
    return sprite_;
}

Sprite* RenderTexture::takeSprite() {
    // `sprite_` still holds a reference, so the sprite survives without a parent and `sprite()`
    // goes on returning it.
    sprite_->detach();
    return sprite_;
}

void RenderTexture::render(Node* node) {
    // A null node draws nothing. The empty transform stands in for that of the node's real
    // parents.
    if (node)
        render([node](Renderer& renderer) { node->visit(renderer, {}); });
}

void RenderTexture::render(const std::function<void(Renderer&)>& draw) {
    Renderer renderer(*framebuffer_);
    draw(renderer);
    renderer.flush();
}

void RenderTexture::clear(Color color) {
    framebuffer_->clear(color);
}

RefPtr<Image> RenderTexture::readImage() const {
    return framebuffer_->read();
}

} // namespace engine
