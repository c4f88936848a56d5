#pragma once

#include "art/Frame.h"
#include "base/Colour.h"

namespace pack {

struct Drawing;

/// Rendered pixels: premultiplied, and at two to the point until they are halved.
class Bitmap final {
public:
    static constexpr int kPixelsPerPoint = 2;
    static constexpr int kLargestSide = 2048;

    /// A transparent bitmap of a size in points.
    Bitmap(int width, int height);

    /// The smallest frame round all that a drawing paints; empty if it paints nothing.
    static Frame inkBounds(const Drawing& drawing);

    /// Draws what lies within a frame of the sheet over the whole bitmap.
    void draw(const Drawing& drawing, const Frame& frame);

    /// Gives every pixel one colour and keeps its coverage.
    void flood(Colour colour);

    /// Copies another bitmap to a place in points, and repeats its edges for `bleed` points round it.
    void paste(const Bitmap& other, int x, int y, int bleed);

    Bitmap halved() const;
    std::string png() const;
    /// On white, where it is transparent.
    std::string jpeg() const;

private:
    struct Pixel {
        uint8_t blue, green, red, alpha;
    };

    Bitmap() = default;
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace pack
