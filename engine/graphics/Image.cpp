/*
 * Decodes PNG and JPEG bytes into RGBA pixels and encodes them again, through SDL surfaces. load()
 * reads a file and hands its bytes to decode(), which checks signature, end marker and size before
 * a decoder runs, then converts to the image's own layout. save() goes through encode(), which
 * writes into a string, and then replaces the file in one step.
 */
#include "graphics/Image.h"

#include "core/Files.h"
#include "core/Log.h"
#include "graphics/Bytes.h"
#include "graphics/Pixels.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr int kJpegQuality = 92;
constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// The decoders allocate whatever a header claims, and pad a JPEG that is cut short with grey, so these two
// look first. Each gives the longest side of a file that is all there.

std::optional<std::uint32_t> longestPngSide(std::string_view bytes) {
    // The end chunk is searched from the back, as it normally lies at or near the end of the file.
    if (bytes.rfind(kPngEnd) == std::string_view::npos)
        return std::nullopt;
    // The header chunk comes first in a PNG, with the width at byte 16 and the height at byte 20,
    // each four bytes long.
    return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// Walks the segments from the start marker to the frame header. The loop ends without a result
// when a segment does not begin with 0xff.
std::optional<std::uint32_t> longestJpegSide(std::string_view bytes) {
    std::size_t at = kJpegStart.size();
    while (bigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // These are the baseline, extended and progressive frames; a file with another kind finds
        // no size and is refused.
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame && bytes.find(kJpegEnd, at) != std::string_view::npos)
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        // A second 0xff is padding, so the walk moves one byte. Otherwise it skips the two marker
        // bytes and the segment, whose length counts its own two bytes: from 2 with length 16 it
        // goes to 20.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

Surface decodeSurface(std::string_view bytes, std::uint32_t maxSide) {
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!isPng && !bytes.starts_with(kJpegStart))
        return own(nullptr);
    const auto side = isPng ? longestPngSide(bytes) : longestJpegSide(bytes);
    if (!side || *side > maxSide)
        return own(nullptr);
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    return own(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

// The stream keeps a pointer to `bytes`, so the string must outlive it and stay in place.
Stream streamInto(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Seeking is refused, since the string can only be appended to.
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    return stream;
}

} // namespace

RefPtr<Image> Image::load(std::string_view file) {
    auto& files = Files::get();
    const auto bytes = files.read(file);
    if (!bytes)
        return nullptr;
    auto image = decode(*bytes, kMaxSide, files.find(file).value_or(Files::Found{}).pixelsPerPoint);
    if (!image)
        files.reportBad(file, "not a whole PNG or JPEG picture");
    return image;
}

RefPtr<Image> Image::decode(std::string_view bytes, int maxSide, int pixelsPerPoint) {
    Surface surface = decodeSurface(bytes, maxSide);
    // Palettes and colour keys take a whole surface to convert; other pixels go straight into the image.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return nullptr;

    auto image = makeRef<Image>(surface->w, surface->h, kTransparent, pixelsPerPoint);
    const int failure = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                          surface->pitch, SDL_PIXELFORMAT_RGBA32, image->pixels().data(),
                                          static_cast<int>(image->row(0).size_bytes()));
    // A failed conversion drops the partly filled image.
    return failure == 0 ? image : nullptr;
}

// Sides below 1 become 1, so there is always a pixel. The index of the row after the last equals
// the pixel count, which needs width_ and height_ to be set before pixels_.
Image::Image(int width, int height, Color fill, int pixelsPerPoint)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixelsPerPoint_(pixelsPerPoint),
      pixels_(indexOf(0, height_), fill) {}

Size Image::size() const {
    return Size{static_cast<float>(width_), static_cast<float>(height_)} * (1.f / pixelsPerPoint_);
}

Color Image::colorAt(Vec2 point) const {
    const auto nearest = [](float place, int count) {
        return static_cast<int>(std::clamp(place, 0.f, count - 1.f));
    };
    // Rows run from the top while points run from the bottom, hence the subtraction. With 10 rows
    // and a density of 1, y = 0 gives 10, held to row 9, the bottom one.
    return pixel(nearest(point.x * pixelsPerPoint_, width_),
                 nearest(height_ - point.y * pixelsPerPoint_, height_));
}

std::optional<std::string> Image::encode(Format format) const {
    // The surface below borrows this copy's memory rather than owning it, so the copy must live as
    // long as the surface. It also leaves the image itself unchanged by premultiplying.
    std::vector<Color> pixels = pixels_;
    if (format != Format::Png)
        std::ranges::transform(pixels, pixels.begin(), premultiplied);
    Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (surface && format != Format::Png)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!surface)
        return std::nullopt;

    std::string bytes;
    const Stream stream = streamInto(bytes);
    const int status = format == Format::Jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality)
                                              : IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Image::save(const std::string& path, Format format) const {
    const auto bytes = encode(format);
    // A failed encode leaves this error empty, which is how the log line below knows to ask SDL
    // for the reason instead.
    const std::error_code error = bytes ? Files::writeAtomically(path, *bytes) : std::error_code{};
    if (!bytes || error)
        log::error("cannot save {}: {}", path, error ? error.message() : SDL_GetError());
    return bytes && !error;
}

bool Image::save(const std::string& path) const {
    return save(path, path.ends_with(".jpg") || path.ends_with(".jpeg") ? Format::Jpeg : Format::Png);
}

} // namespace engine
