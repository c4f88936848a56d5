/*
 * Colours a page by drawing the whole region map into a canvas through a shader that is told which
 * region colour was touched. `coloring` finds that colour in the map's pixels, and `drawRegion`
 * passes it on with the mode, the two paint colours and a table of region boxes. The pixels, the
 * table and the colour touched last belong to one map, so `useRegionMap` replaces all three
 * together.
 */
#include "Scribble/ColoringNode.h"

#include "Scribble/Shaders.h"
#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <bit>

namespace velmira {
namespace {

constexpr int kLineFrameZ = 2;
constexpr Color kClearColor = kWhite;
constexpr int kBoundsSide = 256;
/// Each region fills a block of the table, so that a lookup that is a little off still finds it.
constexpr int kBoundsBlock = 5;

// Rows are scanned in rising order, so a colour's first pixel fixes `minY` and the current row is
// always its `maxY`; only the columns need comparing. The key holds all four channels, so colours
// that differ in alpha alone get separate areas.
std::map<std::uint32_t, ColoringNode::ColoringArea> areasByColor(const Image& image) {
    std::map<std::uint32_t, ColoringNode::ColoringArea> areas;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto key = std::bit_cast<std::uint32_t>(image.pixel(x, y));
            auto& area = areas.try_emplace(key, ColoringNode::ColoringArea{x, x, y, y}).first->second;
            area = {std::min(area.minX, x), std::max(area.maxX, x), area.minY, y};
        }
    }
    return areas;
}

// The block is centred on the region's red and green and clipped to the table: red 100 covers
// columns 98 to 102, and red 255 covers 253 to 255. Blue and alpha play no part, and where the
// blocks of similar colours overlap, the one written last wins.
void fillBlock(Image& table, Color region, Color value) {
    const int left = std::max(region.r - kBoundsBlock / 2, 0);
    const int top = std::max(region.g - kBoundsBlock / 2, 0);
    for (int y = top; y < std::min(top + kBoundsBlock, kBoundsSide); ++y)
        for (int x = left; x < std::min(left + kBoundsBlock, kBoundsSide); ++x)
            table.setPixel(x, y, value);
}

} // namespace

ColoringNode* ColoringNode::create(const std::string& regionMap, const std::string& lineArt) {
    return createAndInit<ColoringNode>(regionMap, lineArt);
}

bool ColoringNode::init(const std::string& regionMap, const std::string& lineArt) {
    setTemplate(Sprite::create(regionMap));
    if (template_->isEmpty())
        return false;
    setContentSize(template_->contentSize());
    template_->setPosition(contentSize().centre());

    lineFrame_ = Sprite::create(lineArt);
    lineFrame_->setPosition(contentSize().centre());
    addChild(lineFrame_, kLineFrameZ);

    initCanvas(contentSize());
    initRenderPara();
    // The template was set before the program was loaded, so by default this step loads the
    // program and gives it to the template.
    uploadRenderPara();
    initPattern(regionMap);
    return true;
}

void ColoringNode::initCanvas(Size size) {
    canvas_ = RenderTexture::create(size);
    canvas_->setPosition(size.centre());
    addChild(canvas_);
}

void ColoringNode::shareCanvas(RenderTexture* canvas) {
    // The canvas is not added as a child here, since it belongs to another node's tree; this node
    // just draws into it and takes its size.
    canvas_ = canvas;
    setContentSize(canvas->size());
}

void ColoringNode::setBrushShader() {
    if (program_.load(Coloring_frag) && template_)
        template_->setProgram(program_.get());
}

void ColoringNode::initPattern(const std::string& regionMap) {
    useRegionMap(Image::load(regionMap));
}

void ColoringNode::useRegionMap(Image* image) {
    templateImage_ = image;
    shapeBounds_ = image ? getShapeBounds(*image) : nullptr;
    // The remembered colour came from the old map. If kept, it could make `coloring` refuse the
    // first touch on a region of the new one.
    lastTouchedColor_ = kBlack;
}

RefPtr<Texture> ColoringNode::getShapeBounds(const Image& regionMap) {
    // Scales a column or row to a byte, rounding down: column 50 of 200 gives 12750 / 200, so 63.
    // As a place is always below the count, the result stays under 255.
    const auto share = [](int place, int count) { return static_cast<std::uint8_t>(place * 255 / count); };
    const int width = regionMap.width();
    const int height = regionMap.height();
    Image table(kBoundsSide, kBoundsSide);
    for (const auto& [key, area] : areasByColor(regionMap))
        fillBlock(table, std::bit_cast<Color>(key),
                  {share(area.minX, width), share(area.maxX, width), share(area.minY, height),
                   share(area.maxY, height)});
    return Texture::createTable(table);
}

bool ColoringNode::coloring(Vec2 world) {
    const Vec2 point = toLocal(world);
    if (!templateImage_ || !localBounds().contains(point))
        return false;
    const Color region = templateImage_->colorAt(point);
    // The exchange stores the new region and compares the former one in a single step, so repeated
    // touches in one region draw once.
    if (std::exchange(lastTouchedColor_, region) == region)
        return false;
    drawRegion(region);
    return true;
}

bool ColoringNode::insideLineframe(Vec2 world) const {
    if (!templateImage_)
        return false;
    // Regions are known by colour alone. If a corner is white, a point in any area of that same
    // white counts as background, even one enclosed by the drawing.
    const Color region = templateImage_->colorAt(toLocal(world));
    constexpr Vec2 kCorners[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    return std::ranges::none_of(kCorners, [&](Vec2 corner) {
        return templateImage_->colorAt(templateImage_->size().pointAt(corner)) == region;
    });
}

void ColoringNode::drawLineFrame() {
    program_.set("i_need_coloring_black_target", 1);
    drawRegion(kBlack);
    // The value stays in the program after the draw, so it is put back for the ordinary draws of
    // `coloring`.
    program_.set("i_need_coloring_black_target", 0);
}

void ColoringNode::drawRegion(Color region) {
    if (!template_ || template_->isEmpty())
        return;
    // Smoothing would mix the colours of neighbouring regions into ones that match neither.
    template_->texture()->setFilter(Texture::Filter::Sharp);
    // The setters only store their values, so everything is handed to the program again at each
    // draw.
    program_.set("s_texture_shape", template_->texture());
    program_.set("v_texture_shape_size", template_->contentSize());
    program_.set("s_texture_shape_bounds", shapeBounds_.get());
    program_.set("v_touched_color", ColorF::from(region));
    program_.set("i_color_model", static_cast<int>(mode_));
    program_.set("v_start_color", ColorF::from(startColor_));
    program_.set("v_end_color", ColorF::from(endColor_));
    canvas_->render(template_.get());
}

void ColoringNode::reset() {
    canvas_->clear(kClearColor);
    // Without this, the region coloured just before the reset could not be coloured again at once.
    lastTouchedColor_ = kBlack;
}

Sprite* ColoringNode::getTemplate() const {
    return template_;
}

void ColoringNode::setTemplate(Sprite* regionMap) {
    template_ = regionMap;
    if (template_)
        template_->setProgram(program_.get());
}

RenderTexture* ColoringNode::getCanvas() const {
    return canvas_;
}

Sprite* ColoringNode::lineFrame() const {
    return lineFrame_;
}

} // namespace velmira
