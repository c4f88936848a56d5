/*
 * Keeps a picture as a buffer of pixels beside the sprite that shows it, and flood-fills that
 * buffer up to a boundary colour. World points pass through `placeAt` to become columns and rows,
 * while `isOpen` and `needsFilling` decide where a fill may spread. Both fills keep their pending
 * pixels in a vector instead of recursing, so a large region cannot exhaust the call stack. `init`
 * has to succeed first, as the other methods use the buffer and sprite without a null check.
 */
#include "Scribble/BoundaryFillNode.h"

#include "core/Log.h"
#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "scene/Sprite.h"

namespace velmira {

BoundaryFillNode* BoundaryFillNode::create(const std::string& image) {
    return createAndInit<BoundaryFillNode>(image);
}

bool BoundaryFillNode::init(const std::string& image) {
    buffer_ = Image::load(image);
    if (!buffer_)
        return false;
    setContentSize(buffer_->size());
    // The texture is made from the buffer itself, so `updateImage` can later refresh it from the
    // same pixels.
    lineArt_ = Sprite::create(Texture::create(*buffer_).get());
    lineArt_->setPosition(contentSize().centre());
    addChild(lineArt_);
    log::debug("Size {:f} {:f} {}", contentSize().width, contentSize().height, image);
    return true;
}

Sprite* BoundaryFillNode::getLineArt() const {
    return lineArt_;
}

const Image& BoundaryFillNode::buffer() const {
    return *buffer_;
}

void BoundaryFillNode::fill(Color color, Vec2 world) {
    if (const auto place = placeAt(world))
        ScanLineSeedFill(place->column, place->row, color, kBlack);
}

void BoundaryFillNode::ScanLineSeedFill(int column, int row, Color color, Color boundary) {
    if (!buffer_->contains(column, row))
        return;
    std::vector<Place> seeds{{column, row}};
    while (!seeds.empty()) {
        const Place seed = seeds.back();
        seeds.pop_back();

        // The span includes `start` and excludes `end`. It runs on over pixels that already have
        // the fill colour, as only the boundary or the picture's edge stops it. Each run beside it
        // is seeded at its last column: with a span from 2 to 9 and columns 2-4 and 6-8 unfilled
        // in the next row, the seeds are 4 and 8.
        int end = seed.column;
        for (; isOpen(end, seed.row, boundary); ++end)
            buffer_->setPixel(end, seed.row, color);
        int start = seed.column;
        for (; isOpen(start - 1, seed.row, boundary); --start)
            buffer_->setPixel(start - 1, seed.row, color);

        // One seed for each run of unfilled pixels above and below the span.
        for (const int next : {seed.row - 1, seed.row + 1})
            for (int x = start; x < end; ++x)
                if (needsFilling(x, next, color, boundary) &&
                    (x + 1 == end || !needsFilling(x + 1, next, color, boundary)))
                    seeds.push_back({x, next});
    }
}

void BoundaryFillNode::boundarySeedFill(int column, int row, Color color, Color boundary) {
    constexpr Place kNeighbours[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    std::vector<Place> filled;
    // A pixel is coloured before it is stored, so it no longer needs filling when a neighbour
    // reaches it again. This keeps duplicates out of the vector and makes the loop end.
    const auto reach = [&](int x, int y) {
        if (!needsFilling(x, y, color, boundary))
            return;
        buffer_->setPixel(x, y, color);
        filled.push_back({x, y});
    };
    reach(column, row);
    while (!filled.empty()) {
        const Place place = filled.back();
        filled.pop_back();
        for (const Place step : kNeighbours)
            reach(place.column + step.column, place.row + step.row);
    }
}

void BoundaryFillNode::updateImage() {
    lineArt_->texture()->update(*buffer_);
}

Color BoundaryFillNode::getPixelColor(int column, int row) const {
    return buffer_->contains(column, row) ? buffer_->pixel(column, row) : kTransparent;
}

void BoundaryFillNode::setPixelColor(int column, int row, Color color) {
    if (buffer_->contains(column, row))
        buffer_->setPixel(column, row, color);
}

std::optional<Color> BoundaryFillNode::colorAt(Vec2 world) const {
    const auto place = placeAt(world);
    return place ? std::optional(buffer_->pixel(place->column, place->row)) : std::nullopt;
}

std::optional<BoundaryFillNode::Place> BoundaryFillNode::placeAt(Vec2 world) const {
    const Vec2 pixel = toLocal(world) * buffer_->pixelsPerPoint();
    // Local y grows upwards and rows count downwards. In a buffer 100 high, y = 30.5 gives 69.5
    // and so row 69. The range is checked before the cast, which would otherwise turn -0.4 into a
    // valid 0.
    const float row = buffer_->height() - pixel.y;
    if (pixel.x >= 0 && pixel.x < buffer_->width() && row >= 0 && row < buffer_->height())
        return Place{static_cast<int>(pixel.x), static_cast<int>(row)};
    return std::nullopt;
}

// Places outside the buffer count as closed, which is what stops a fill at the picture's edge.
// Red, green and blue must match the boundary exactly, and only alpha has leeway: with opaque
// black and a tolerance of 100, black with alpha 155 is still a line, but with 154 it is open.
bool BoundaryFillNode::isOpen(int column, int row, Color boundary) const {
    if (!buffer_->contains(column, row))
        return false;
    const Color pixel = buffer_->pixel(column, row);
    return pixel.r != boundary.r || pixel.g != boundary.g || pixel.b != boundary.b ||
           std::abs(pixel.a - boundary.a) > tolerance_;
}

bool BoundaryFillNode::needsFilling(int column, int row, Color color, Color boundary) const {
    return isOpen(column, row, boundary) && buffer_->pixel(column, row) != color;
}

} // namespace velmira
