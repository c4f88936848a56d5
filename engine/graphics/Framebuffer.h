// A texture that can be drawn into. The texture holds its bottom row first.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "graphics/GlContext.h"

namespace engine {

class Image;
class Texture;

class Framebuffer final {
public:
    /// Sized in pixels; transparent at first.
    Framebuffer(int width, int height, int pixelsPerPoint);

    Texture& texture() const;
    /// False when GL cannot draw into it, as for one that is too large.
    bool isUsable();
    void clear(Color color);
    /// Upright and not premultiplied.
    RefPtr<Image> read();

    // ---- For the renderer

    /// A stencil buffer is added when it is first needed.
    void bind(bool needsStencil);
    void noteDrawn(const Rect& pixels);

private:
    RefPtr<Texture> texture_;
    gl::Handle handle_{gl::Handle::Kind::Framebuffer};
    gl::Handle stencil_{gl::Handle::Kind::Renderbuffer};
};

} // namespace engine
