// Line art whose regions, bounded by black lines, can be flood-filled.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

#include <optional>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace velmira {

/// The node has the picture's size. Fills change a buffer of pixels, which shows after `updateImage`. Columns
/// and rows count that buffer's pixels from the upper left; outside it nothing is filled and all is
/// transparent.
class BoundaryFillNode : public Node {
public:
    /// Null when the picture does not load.
    static BoundaryFillNode* create(const std::string& image);

    using Node::init;
    virtual bool init(const std::string& image);

    Size getSize() const { return contentSize(); }
    Sprite* getLineArt() const;
    /// How far a pixel's alpha may be from the boundary colour's for it still to be a line.
    void setBoundaryTolerance(int tolerance) { tolerance_ = tolerance; }

    /// Fills the region at a point of the world, up to opaque black.
    void fill(Color color, Vec2 world);
    /// Spreads to the four sides, a row at a time.
    void ScanLineSeedFill(int column, int row, Color color, Color boundary);
    /// Spreads to all eight neighbours, and so through a thin diagonal line.
    void boundarySeedFill(int column, int row, Color color, Color boundary);
    void updateImage();

    Color getPixelColor(int column, int row) const;
    void setPixelColor(int column, int row, Color color);
    /// The pixel at a point of the world; none outside the picture.
    std::optional<Color> colorAt(Vec2 world) const;

protected:
    const Image& buffer() const;

private:
    struct Place {
        int column = 0;
        int row = 0;
    };

    std::optional<Place> placeAt(Vec2 world) const;
    bool isOpen(int column, int row, Color boundary) const;
    bool needsFilling(int column, int row, Color color, Color boundary) const;

    RefPtr<Sprite> lineArt_;
    RefPtr<Image> buffer_;
    int tolerance_ = 0;
};

} // namespace velmira
