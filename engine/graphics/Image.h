// A picture in memory: 8-bit RGBA, not premultiplied, rows from the top.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

class Image final : public Ref {
public:
    enum class Format { Png, OpaquePng, Jpeg };

    /// The longest side that is decoded, in pixels.
    static constexpr int kMaxSide = 8192;

    /// A PNG or JPEG file from the search paths. Null, and reported as bad, when it is missing or damaged.
    static RefPtr<Image> load(std::string_view file);
    /// PNG or JPEG bytes. Null, silently, when they are damaged or a side is longer than `maxSide`.
    static RefPtr<Image> decode(std::string_view bytes, int maxSide = kMaxSide, int pixelsPerPoint = 1);

    Image(int width, int height, Color fill = kTransparent, int pixelsPerPoint = 1);

    // In pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int column, int row) const {
        return column >= 0 && column < width_ && row >= 0 && row < height_;
    }
    /// The place must lie inside the image.
    Color pixel(int column, int row) const { return pixels_[indexOf(column, row)]; }
    void setPixel(int column, int row, Color color) { pixels_[indexOf(column, row)] = color; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    std::span<Color> row(int index) { return pixels().subspan(indexOf(0, index), width_); }
    std::span<const Color> row(int index) const { return pixels().subspan(indexOf(0, index), width_); }
    /// Gives the pixels away, which leaves the image fit only to be destroyed.
    std::vector<Color> takePixels() && { return std::move(pixels_); }

    // In points.
    int pixelsPerPoint() const { return pixelsPerPoint_; }
    Size size() const;
    /// The pixel under a point measured from the lower left; for a point outside, the nearest one.
    Color colorAt(Vec2 point) const;

    /// The bytes of a file. The formats without alpha show the picture over black.
    std::optional<std::string> encode(Format format) const;
    /// Replaces the file at `path`; logs and returns false when it cannot.
    bool save(const std::string& path, Format format) const;
    /// JPEG for a path that ends in ".jpg" or ".jpeg", otherwise PNG.
    bool save(const std::string& path) const;

private:
    std::size_t indexOf(int column, int row) const { return static_cast<std::size_t>(row) * width_ + column; }

    int width_;
    int height_;
    int pixelsPerPoint_;
    std::vector<Color> pixels_;
};

} // namespace engine
