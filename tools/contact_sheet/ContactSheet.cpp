/*
 * Gathers captioned figures by their place in a grid, then draws them all at one scale. Rendering
 * first finds the one box that holds every figure as posed, derives the scale and the cell size
 * from it, and draws cell after cell into a texture that is read back as an image. At least one
 * figure has to be added before that.
 */
#include "ContactSheet.h"

#include "graphics/Image.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/RenderTexture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMargin = 6;
constexpr float kCaptionHeight = 20;
constexpr float kCaptionFontSize = 14;
constexpr Color kInk{60, 60, 90};
// Neither white nor grey, so that gaps and fringes show against them.
constexpr Color kPapers[] = {{206, 228, 240}, {192, 216, 232}};

/// The corners of the boxes of a node and of all below it, in the world.
void collectCorners(const Node& node, std::vector<Vec2>& corners) {
    if (node.localBounds().size != Size{}) {
        const Rect box = node.toWorldTransform().boundsOf(node.localBounds());
        // Two opposite corners are enough to describe an upright box.
        corners.insert(corners.end(), {box.origin, {box.right(), box.top()}});
    }
    for (const auto& child : node.children())
        collectCorners(*child, corners);
}

} // namespace

void ContactSheet::endRow() {
    // Rounds up to a multiple of the columns: with 7 of them, place 3 becomes 7, and 7 stays 7, so
    // ending a row twice leaves no gap.
    nextPlace_ = (nextPlace_ + columns_ - 1) / columns_ * columns_;
}

void ContactSheet::add(std::string caption, Node* figure) {
    cells_.push_back({nextPlace_++, std::move(caption), figure});
}

Rect ContactSheet::commonFrame() const {
    std::vector<Vec2> corners;
    for (const Cell& cell : cells_)
        collectCorners(*cell.figure, corners);
    // The unit box keeps render() from dividing by zero when no figure has a size.
    return corners.empty() ? Rect(0, 0, 1, 1) : boxAround(corners);
}

RefPtr<Image> ContactSheet::render() const {
    const Rect frame = commonFrame();
    // The longer side of the common box fills cellSide_. A box of 520 by 260 with a side of 260
    // gives a scale of 0.5 and cells of 272 by 162.
    const float scale = cellSide_ / std::max(frame.size.width, frame.size.height);
    const Size cellSize{std::ceil(frame.size.width * scale + 2 * kMargin),
                        std::ceil(frame.size.height * scale + 2 * kMargin + kCaptionHeight)};
    // Places only grow, so the last cell has the highest. Three figures in 7 columns give one row
    // and a picture only three cells wide.
    const int rows = cells_.back().place / columns_ + 1;
    const int columns = std::min(columns_, cells_.back().place + 1);

    auto* picture = RenderTexture::create({cellSize.width * columns, cellSize.height * rows});
    picture->clear(kWhite);
    for (const auto& [place, caption, figure] : cells_) {
        const int column = place % columns_;
        const int row = place / columns_;
        auto* paper = ColorLayer::create(kPapers[(column + row) % 2], cellSize);
        // Heights count upwards from the bottom, so the first row gets the highest position.
        paper->setPosition({cellSize.width * column, cellSize.height * (rows - 1 - row)});

        auto* label = Label::create(caption, Label::kSystemFont, kCaptionFontSize);
        label->setColor(kInk);
        label->setPosition({cellSize.width / 2, kCaptionHeight / 2});
        paper->addChild(label);

        figure->setScale(scale);
        // Takes off the common origin, so that the same point of each figure's world lands at the
        // same spot in its cell, above the caption.
        figure->setPosition(Vec2{kMargin, kMargin + kCaptionHeight} - frame.origin * scale);
        paper->addChild(figure);
        picture->render(paper);
    }
    return picture->readImage();
}
