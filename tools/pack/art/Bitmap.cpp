/*
 * Renders SVG drawings into pixels and turns these into PNG or JPEG bytes. A drawing is wrapped in
 * a small document for librsvg, which paints through Cairo straight into the pixel vector. Colours
 * there are premultiplied by alpha, and drawing, flooding, pasting and halving all keep them so;
 * only the two encoders convert, each in its own way. Failures of the libraries become exceptions.
 */
#include "art/Bitmap.h"

#include "art/Drawing.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <bit>
#include <memory>
#include <utility>

namespace pack {
namespace {

// On such a machine Cairo's 32-bit ARGB lies in memory as blue, green, red, alpha, the order in
// which pixels are filled in below.
static_assert(std::endian::native == std::endian::little, "Pixel follows Cairo's byte order");

constexpr int kJpegQuality = 90;

// The release function is part of the type, so the owner stores nothing beside the pointer.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

/// A drawing as a document that shows one frame of the sheet.
class Document {
public:
    // Without a fixed aspect ratio the frame is stretched to fill whatever size render() asks for.
    // The group's id is what roughBounds() measures by.
    Document(const Drawing& drawing, const Frame& frame) {
        const std::string text =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none">)"
                        R"(<g id="all">{}</g></svg>)",
                        frame.text(), drawing.markup);
        handle_.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error_));
        check();
    }

    void render(cairo_t* context, double width, double height) {
        const RsvgRectangle viewport{0, 0, width, height};
        rsvg_handle_render_document(handle_.get(), context, &viewport, &error_);
        check();
    }

    /// In units of the frame, and without regard to clips and filters.
    RsvgRectangle roughBounds() {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(handle_.get(), "#all", &viewport, &ink, nullptr, &error_);
        check();
        return ink;
    }

private:
    void check() {
        // Takes the error over and leaves error_ null, as GLib expects before the next call. The
        // exception copies the message before the owner frees it.
        if (const Owned<GError, g_error_free> error(std::exchange(error_, nullptr)); error)
            throw std::runtime_error(error->message);
    }

    GError* error_ = nullptr;
    Owned<RsvgHandle, g_object_unref> handle_;
};

} // namespace

Bitmap::Bitmap(int width, int height) : width_(width * kPixelsPerPoint), height_(height * kPixelsPerPoint) {
    // The limits count points, while the members count pixels. The check comes before any memory
    // is taken for them.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::runtime_error(
            fmt::format("a picture of {}x{} points is not within 1 to {}", width, height, kLargestSide));
    }
    pixels_.resize(static_cast<size_t>(width_) * height_);
}

// Works in two steps: a rough box from the geometry says where to look, and a trial drawing then
// shows which pixels really have ink.
Frame Bitmap::inkBounds(const Drawing& drawing) {
    // A frame of one unit shown at a size of one keeps the scale at 1, so the box comes back in
    // the drawing's own units.
    const RsvgRectangle rough = Document(drawing, {0, 0, 1, 1}).roughBounds();
    // A blur paints outside the rough box, which ignores filters. A box of 100 by 40 is searched
    // with 28 more on each side.
    const int blurMargin = 8 + static_cast<int>(std::max(rough.width, rough.height) / 5);
    const Frame searched =
        Frame::covering(std::floor(rough.x), std::floor(rough.y), rough.width, rough.height)
            .grown(blurMargin);

    // One pixel to the point is enough to find the edges.
    Bitmap bitmap;
    // Set directly, because the public constructor would multiply by kPixelsPerPoint and refuse
    // sides above kLargestSide.
    bitmap.width_ = searched.width;
    bitmap.height_ = searched.height;
    bitmap.pixels_.resize(static_cast<size_t>(searched.width) * searched.height);
    bitmap.draw(drawing, searched);

    // Right and bottom lie one past the last ink: columns 3 to 5 give a left of 3, a right of 6
    // and a width of 3.
    int left = searched.width, top = searched.height, right = 0, bottom = 0;
    for (int y = 0; y < searched.height; ++y) {
        for (int x = 0; x < searched.width; ++x) {
            if (bitmap.at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Moves the box from the searched area back to the drawing's coordinates.
    return {searched.x + left, searched.y + top, right - left, bottom - top};
}

void Bitmap::draw(const Drawing& drawing, const Frame& frame) {
    // The surface borrows pixels_ and does not copy it, so the vector must not be resized while
    // the surface lives.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    Document(drawing, frame).render(context.get(), width_, height_);
    // Makes sure that all drawing has reached pixels_ before anyone reads it.
    cairo_surface_flush(surface.get());
}

// Replaces every colour but keeps the alpha, so the shape stays. The new colour has to be
// premultiplied: 200 at an alpha of 128 is stored as 100.
void Bitmap::flood(Colour colour) {
    for (Pixel& pixel : pixels_) {
        const auto covered = [alpha = pixel.alpha](int value) { return uint8_t(value * alpha / 255); };
        pixel = {covered(colour.blue), covered(colour.green), covered(colour.red), pixel.alpha};
    }
}

// The place and the bleed are in points. Around the picture its edge pixels are repeated outwards,
// since the clamp turns a column of -2 into 0; the target needs room for that margin on all sides.
void Bitmap::paste(const Bitmap& other, int x, int y, int bleed) {
    const int margin = bleed * kPixelsPerPoint;
    for (int row = -margin; row < other.height_ + margin; ++row) {
        for (int column = -margin; column < other.width_ + margin; ++column) {
            at(x * kPixelsPerPoint + column, y * kPixelsPerPoint + row) =
                other.at(std::clamp(column, 0, other.width_ - 1), std::clamp(row, 0, other.height_ - 1));
        }
    }
}

// Averages blocks of two by two pixels, so both sides have to be even. Because colours are
// premultiplied, transparent pixels add no colour of their own to the mean.
Bitmap Bitmap::halved() const {
    Bitmap half;
    half.width_ = width_ / 2;
    half.height_ = height_ / 2;
    half.pixels_.reserve(pixels_.size() / 4);
    for (int y = 0; y < height_; y += 2) {
        for (int x = 0; x < width_; x += 2) {
            const Pixel* upper = &at(x, y);
            const Pixel* lower = &at(x, y + 1);
            // Adding 2 rounds to the nearest: 10, 10, 11 and 11 give 11.
            const auto mean = [&](uint8_t Pixel::*part) {
                return uint8_t((upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
            };
            half.pixels_.push_back(
                {mean(&Pixel::blue), mean(&Pixel::green), mean(&Pixel::red), mean(&Pixel::alpha)});
        }
    }
    return half;
}

std::string Bitmap::png() const {
    // PNG wants colours that are not premultiplied, so they are divided by alpha, rounding to the
    // nearest: 100 at an alpha of 128 becomes 199. An alpha of 0 would divide by zero, and at 255
    // nothing changes.
    std::vector<Pixel> straight = pixels_;
    for (Pixel& pixel : straight) {
        if (pixel.alpha == 0 || pixel.alpha == 255)
            continue;
        for (uint8_t* part : {&pixel.blue, &pixel.green, &pixel.red})
            *part = uint8_t(std::min(255, (*part * 255 + pixel.alpha / 2) / pixel.alpha));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size, so one pass is enough; the call then sets size to the
    // bytes really written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, bytes.get(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return {bytes.get(), size};
}

std::string Bitmap::jpeg() const {
    // Starting the library is not safe from two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);

    std::vector<uint8_t> opaque;
    opaque.reserve(pixels_.size() * 3);
    // JPEG has no alpha, so the picture is laid on white. With premultiplied colours that only
    // adds what alpha leaves open: 100 at an alpha of 128 becomes 227, and a clear pixel becomes
    // 255.
    for (const Pixel& pixel : pixels_) {
        for (const uint8_t part : {pixel.red, pixel.green, pixel.blue})
            opaque.push_back(uint8_t(part + 255 - pixel.alpha));
    }

    constexpr size_t kRoomForHeaders = 4096;
    // SDL's memory stream cannot grow, so the room is set aside beforehand.
    std::string bytes(opaque.size() + kRoomForHeaders, '\0');
    // The surface only borrows the bytes of opaque, which is declared earlier and so outlives it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        opaque.data(), width_, height_, 24, width_ * 3, SDL_PIXELFORMAT_RGB24));
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface || !stream || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality) != 0)
        throw std::runtime_error(SDL_GetError());
    // The 0 passed to IMG_SaveJPG_RW keeps the stream open, so its position still tells the length
    // of the picture, and the unused room is cut off.
    bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace pack
