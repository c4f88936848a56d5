/*
 * Holds a picture's pixels in memory until the texture is bound, then hands them to GL and lets go
 * of them. New pictures are scanned for ink and opacity and premultiplied before they wait. Each
 * bind uploads what is waiting and then brings the filter up to date, so replacing the pixels
 * makes no GL call by itself.
 */
#include "graphics/Texture.h"

#include "graphics/Image.h"
#include "graphics/Pixels.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

bool isSolid(Color pixel) {
    return pixel.a == 255;
}

bool isInked(Color pixel) {
    return pixel.a != 0;
}

std::optional<Rect> inkedPixels(const Image& image) {
    std::optional<Rect> bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto first = std::find_if(row.begin(), row.end(), isInked);
        if (first == row.end())
            continue;
        // The reverse search's base lies one past the last inked pixel: ink in columns 2 to 4
        // gives first 2, end 5 and a width of 3.
        const auto end = std::find_if(row.rbegin(), row.rend(), isInked).base();
        include(bounds, Rect(first - row.begin(), y, end - first, 1));
    }
    return bounds;
}

} // namespace

RefPtr<Texture> Texture::create(const Image& image) {
    auto texture = makeRef<Texture>(image.width(), image.height(), image.pixelsPerPoint());
    texture->update(image);
    return texture;
}

RefPtr<Texture> Texture::create(Image&& image) {
    auto texture = makeRef<Texture>(image.width(), image.height(), image.pixelsPerPoint());
    // The scan reads the image, so it comes before the next line takes the pixels away.
    texture->noteSizeAndInk(image);
    texture->setPixels(std::move(image).takePixels());
    return texture;
}

RefPtr<Texture> Texture::createTable(const Image& numbers) {
    auto texture = makeRef<Texture>(numbers.width(), numbers.height(), 1);
    // Going round setPixels keeps the numbers as they are, even where the alpha is 0.
    texture->waitingPixels_.assign(numbers.pixels().begin(), numbers.pixels().end());
    texture->setFilter(Filter::Sharp);
    return texture;
}

Texture::Texture(int width, int height, float pixelsPerPoint)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixelsPerPoint_(pixelsPerPoint) {}

void Texture::update(const Image& image) {
    noteSizeAndInk(image);
    setPixels({image.pixels().begin(), image.pixels().end()});
}

void Texture::noteSizeAndInk(const Image& image) {
    width_ = image.width();
    height_ = image.height();
    ink_.reset();
    if (const auto inked = inkedPixels(image))
        addInk(*inked);
}

void Texture::setPixels(std::vector<Color> straight) {
    waitingPixels_ = std::move(straight);
    opaque_ = std::ranges::all_of(waitingPixels_, [](Color pixel) { return isSolid(pixel); });
    if (!opaque_) {
        for (Color& pixel : waitingPixels_)
            pixel = isInked(pixel) ? premultiplied(pixel) : kTransparent;
    }
}

void Texture::addInk(const Rect& pixels) {
    // Smooth filtering spreads a pixel into its neighbours.
    const Rect spread = rectBetween(pixels.origin - Vec2{1, 1}, {pixels.right() + 1, pixels.top() + 1});
    // In a picture 8 pixels wide, ink from 2 to 5 spreads to 1 to 6, which becomes 0.125 to 0.75.
    // Ink at an edge gives bounds beyond 0 or 1.
    include(ink_, Affine::scaling(1.f / width_, 1.f / height_).boundsOf(spread));
    hasMipmaps_ = false;
}

void Texture::bind(bool tiny) {
    const bool isNew = !handle_.exists();
    if (isNew)
        handle_.create();
    glBindTexture(GL_TEXTURE_2D, handle_.name());
    // A texture made from a size alone has nothing waiting but still needs storage, which upload
    // fills with transparent pixels.
    if (isNew || !waitingPixels_.empty())
        upload();
    applyFilter(tiny);
}

void Texture::applyFilter(bool tiny) {
    const GLint plain = filter_ == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    const bool mipmapped = tiny && filter_ == Filter::Smooth && gl::mipmapsAnySize();
    if (mipmapped && !std::exchange(hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);

    const GLint shrinking = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain;
    // A change of the plain filter changes the shrinking one too, so one remembered value covers
    // both.
    if (std::exchange(appliedGlFilter_, shrinking) != shrinking) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    }
}

void Texture::upload() {
    std::vector<Color> pixels = std::exchange(waitingPixels_, {});
    pixels.resize(static_cast<std::size_t>(width_) * height_, kTransparent);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Zero is none of the filters, so the next applyFilter sets both again. Mipmaps of the old
    // pixels no longer count.
    appliedGlFilter_ = 0;
    hasMipmaps_ = false;
}

} // namespace engine
