/*
 * Draws into a texture through a GL framebuffer object that is made lazily. clear(), read() and
 * isUsable() go through bind(), which creates and attaches what is missing and leaves the
 * framebuffer bound. The texture's ink, the area that may hold visible pixels, is kept in step:
 * clear() resets it and noteDrawn() grows it.
 */
#include "graphics/Framebuffer.h"

#include "core/Log.h"
#include "graphics/Image.h"
#include "graphics/Pixels.h"
#include "graphics/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Divides the colour by alpha, rounded to nearest. A channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 returns early, as it cannot be a divisor, and the cap at 255 covers a
// channel larger than its alpha.
Color unpremultiplied(Color color) {
    if (color.a == 0 || color.a == 255)
        return color;
    const auto divided = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + color.a / 2) / color.a, 255));
    };
    return {divided(color.r), divided(color.g), divided(color.b), color.a};
}

} // namespace

Framebuffer::Framebuffer(int width, int height, int pixelsPerPoint)
    : texture_(makeRef<Texture>(width, height, pixelsPerPoint)) {}

Texture& Framebuffer::texture() const {
    return *texture_;
}

bool Framebuffer::isUsable() {
    if (!gl::hasContext())
        return false;
    bind(false);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Framebuffer::clear(Color color) {
    // Clearing to transparent is skipped when the texture has no ink, since nothing would change.
    if (!gl::hasContext() || (color.a == 0 && !texture_->ink()))
        return;
    bind(false);
    const ColorF fill = ColorF::from(premultiplied(color));
    // glClear obeys the scissor, so a leftover one would leave part of the texture uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
    texture_->ink_.reset();
    if (color.a != 0)
        noteDrawn(Rect(0, 0, texture_->pixelWidth(), texture_->pixelHeight()));
}

RefPtr<Image> Framebuffer::read() {
    const int density = static_cast<int>(texture_->pixelsPerPoint());
    if (!gl::hasContext())
        return makeRef<Image>(texture_->pixelWidth(), texture_->pixelHeight(), kTransparent, density);
    bind(false);
    auto image = readPixels(texture_->pixelWidth(), texture_->pixelHeight(), density);
    for (Color& pixel : image->pixels())
        pixel = unpremultiplied(pixel);
    return image;
}

void Framebuffer::bind(bool needsStencil) {
    // Also true after the context was replaced, because the handle then no longer exists.
    const bool isNew = !handle_.exists();
    if (isNew)
        handle_.create();
    glBindFramebuffer(GL_FRAMEBUFFER, handle_.name());
    if (isNew) {
        texture_->bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle_.name(),
                               0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::error("cannot draw into a texture of {}x{}", texture_->pixelWidth(),
                       texture_->pixelHeight());
    }
    // Once attached, the stencil buffer stays for later binds, whatever they ask for.
    if (needsStencil && !stencil_.exists()) {
        stencil_.create();
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->pixelWidth(),
                              texture_->pixelHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.name());
    }
}

void Framebuffer::noteDrawn(const Rect& pixels) {
    texture_->addInk(pixels);
}

} // namespace engine
