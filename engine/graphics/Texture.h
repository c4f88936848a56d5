// A picture that can be drawn, premultiplied. It goes to the GPU when it is first used.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "graphics/GlContext.h"

#include <optional>

namespace engine {

class Image;

/// Texture coordinates run from (0, 0) at the picture's upper left to (1, 1), and are clamped to its edges.
class Texture final : public Ref {
public:
    enum class Filter { Smooth, Sharp };

    /// Files are better loaded through the TextureCache.
    static RefPtr<Texture> create(const Image& image);
    /// The same without a copy of the pixels.
    static RefPtr<Texture> create(Image&& image);
    /// Numbers for a shader to look up: neither premultiplied nor smoothed.
    static RefPtr<Texture> createTable(const Image& numbers);
    /// A transparent texture, sized in pixels.
    Texture(int width, int height, float pixelsPerPoint);

    /// In points.
    Size size() const { return {width_ / pixelsPerPoint_, height_ / pixelsPerPoint_}; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    Filter filter() const { return filter_; }
    void setFilter(Filter filter) { filter_ = filter; }

    /// Replaces the pixels, and the size in pixels, with the image's.
    void update(const Image& image);

    // ---- For the renderer, which fills no pixel that it can avoid.

    bool isOpaque() const { return opaque_; }
    /// Texture coordinates outside which everything is transparent; none when all of it is.
    const std::optional<Rect>& ink() const { return ink_; }
    /// Binds it to the active texture unit. A smooth texture that is drawn `tiny` is read from its mipmaps.
    void bind(bool tiny = false);

private:
    void noteSizeAndInk(const Image& image);
    void setPixels(std::vector<Color> straight);
    friend class Framebuffer;

    void addInk(const Rect& pixels);
    void upload();
    void applyFilter(bool tiny);

    int width_;
    int height_;
    float pixelsPerPoint_;
    Filter filter_ = Filter::Smooth;
    int appliedGlFilter_ = 0;
    bool hasMipmaps_ = false;
    bool opaque_ = false;
    std::optional<Rect> ink_;
    std::vector<Color> waitingPixels_;
    gl::Handle handle_{gl::Handle::Kind::Texture};
};

} // namespace engine
