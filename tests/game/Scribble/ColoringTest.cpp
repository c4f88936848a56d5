/*
 * Checks flood fills, region maps and the nodes that colour or paint within one region, on a small
 * page of two rooms. Pixels are often counted, because a room's exact size shows both a gap and a
 * leak. A region map gives regions their own colours; a touch or stroke on such a map looks up the
 * colour under its first point and then affects only that region. Maps made from line art are not
 * ready at once, so tests wait for them before painting, while a ready-made region picture can be
 * used straight away.
 */
#include "Scribble/ColoringLineFrameTouchNode.h"
#include "Scribble/ColoringTouchNode.h"
#include "Scribble/FillNode.h"
#include "Scribble/Pattern.h"
#include "Scribble/ScribbleShapeNode.h"
#include "Scribble/ScribbleWireframeNode.h"
#include "core/Files.h"
#include "scene/Input.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace velmira;
using namespace support;

namespace {

constexpr Color kBackground{50, 50, 0};
constexpr Color kLeftRoom{100, 50, 0};
constexpr Color kRightRoom{255, 255, 0};

/// 100x100: two rooms, 20 to 49 and 51 to 79 across and 20 to 59 from the top, inside lines one pixel thick.
RefPtr<Image> twoRooms(Color outside, Color left, Color right) {
    // Rows count from the top here, while points on a page or the screen count from the bottom:
    // (30, 70) is in row 30 or so, inside the left room. The rooms hold 30 x 40 and 29 x 40
    // pixels, the numbers that the tests count.
    return paintImage(100, 100, [=](int x, int y) {
        if (x < 19 || x > 80 || y < 19 || y > 60)
            return outside;
        if (x == 19 || x == 50 || x == 80 || y == 19 || y == 60)
            return kBlack;
        return x < 50 ? left : right;
    });
}

class Colouring : public PixelTest {
protected:
    Colouring() {
        package("lines.png", *twoRooms(kTransparent, kTransparent, kTransparent));
        package("regions.png", *twoRooms(kBackground, kLeftRoom, kRightRoom));
        package("wide.png", Image(60, 60, kWhite));
    }

    /// Puts a canvas over the same place as a page: the screen's lower left corner.
    template <class Canvas>
    Canvas* addCanvas() {
        Canvas* canvas = Canvas::create({100, 100});
        canvas->setPosition({50, 50});
        canvas->useBrush("wide.png", Scribble::Paint);
        scene_->addChild(canvas);
        return canvas;
    }

    static void awaitRegionMap(const PatternOwner& owner) {
        while (owner.getPatternNode()->isFilling())
            runFrames(1);
    }
};

TEST_F(Colouring, AFloodFillStopsAtLinesAndDoesNothingOutside) {
    package("hd/lines.png", *twoRooms(kTransparent, kTransparent, kTransparent));
    // The second pass loads the copy under hd/, through the search path set at the end of the
    // first, and must give the same counts.
    for (const float density : {1, 2}) {
        BoundaryFillNode* page = BoundaryFillNode::create("lines.png");
        page->setScale(density);
        scene_->removeAllChildren();
        scene_->addChild(page);
        for (const Vec2 outside : {Vec2{-0.5f, 50}, {100, 50}, {50, 101}, {50, -1e9f}})
            page->fill(kGreen, outside);
        page->fill(kRed, {30, 70});
        page->updateImage();
        EXPECT_EQ(std::ranges::count(shot()->pixels(), kRed), 30 * 40);
        EXPECT_PIXEL(shot(), 20, 79, kRed);
        EXPECT_EQ(page->getPixelColor(0, 0), kTransparent);

        // Round the rooms, which takes a fill up and down again.
        page->fill(kBlue, {50, 90});
        page->updateImage();
        // The frame takes columns 19 to 80 and rows 19 to 60, lines included, so 62 x 42 pixels
        // stay out of this fill.
        EXPECT_EQ(std::ranges::count(shot()->pixels(), kBlue), 100 * 100 - 62 * 42);
        Files::get().setSearchPaths({"hd/"});
    }
}

TEST_F(Colouring, OnlyBlackWithinTheToleranceIsALine) {
    // Each gap replaces one pixel of the left room's top line. The tolerance of 10 allows alpha
    // down to 245, but gives colour no slack: (1, 1, 1) lets the fill out.
    const std::pair<Color, bool> gaps[] = {
        {{0, 0, 0, 245}, false}, {{0, 0, 0, 244}, true}, {{1, 1, 1, 255}, true}};
    for (const auto& [gap, leaks] : gaps) {
        BoundaryFillNode* page = BoundaryFillNode::create("lines.png");
        page->setBoundaryTolerance(10);
        page->setPixelColor(30, 19, gap);
        page->fill(kRed, {30, 70});
        EXPECT_EQ(page->getPixelColor(0, 0) == kRed, leaks);
    }
}

TEST_F(Colouring, TheEightWayFillCrossesDiagonalsAndCopesWithALargeRegion) {
    const auto diagonal = [](int x, int y) { return x == y || x == 900 ? kBlack : kTransparent; };
    BoundaryFillNode* page = BoundaryFillNode::create(package("big.png", *paintImage(1000, 800, diagonal)));
    // The diagonal's pixels touch only at their corners, which stops this fill but not the
    // eight-way one below. The column at x = 900 has no such gaps and holds both.
    page->ScanLineSeedFill(500, 0, kGreen, kBlack);
    EXPECT_EQ(page->getPixelColor(0, 500), kTransparent);
    page->boundarySeedFill(500, 0, kRed, kBlack);
    EXPECT_EQ(page->getPixelColor(0, 500), kRed);
    EXPECT_EQ(page->getPixelColor(901, 0), kTransparent);
}

TEST_F(Colouring, RegionsBeyondThePaletteStayEmptyWithOneLogLine) {
    const auto cells = [](int x, int y) { return x % 2 && y % 2 ? kTransparent : kBlack; };
    Pattern* pattern = Pattern::create(package("grid.png", *paintImage(121, 121, cells)));
    const LogCapture log;
    pattern->fillPattern();

    const auto image = pattern->getPatternImage();
    // Odd rows and columns from 1 to 119 make 60 x 60 = 3600 cells; 2500 of them get a colour,
    // each with its own pair of red and green, and 1100 stay clear.
    std::set<std::pair<int, int>> redsAndGreens;
    for (const Color pixel : image->pixels())
        if (pixel.a != 0 && pixel != kBlack)
            redsAndGreens.insert({pixel.r, pixel.g});
    EXPECT_EQ(redsAndGreens.size(), 2500U);
    EXPECT_EQ(std::ranges::count(image->pixels(), kTransparent), 3600 - 2500);
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST_F(Colouring, ARegionIsColouredFlatOrAsAGradientAcrossItsBox) {
    // The share of the end colour in the right room's upper left, upper right and lower right corners.
    const std::pair<ColoringNode::ColoringMode, std::array<float, 3>> cases[] = {
        {ColoringNode::kColorModelPlat, {0, 0, 0}},
        {ColoringNode::kColorModelSmoothH, {0, 1, 1}},
        {ColoringNode::kColorModelSmoothV, {0, 0, 1}},
        {ColoringNode::kColorModelSmoothP, {0, 0.35f, 1}},
    };
    ColoringNode* page = ColoringNode::create("regions.png", "lines.png");
    page->setStartColor(kRed);
    page->setEndColor(kBlue);
    for (const auto& [mode, shares] : cases) {
        // Turns the canvas white, which the count at the end of the loop relies on.
        page->reset();
        page->setColoringMode(mode);
        ASSERT_TRUE(page->coloring({60, 60}));
        const auto image = page->getCanvas()->readImage();
        const Color corners[] = {image->pixel(51, 20), image->pixel(79, 20), image->pixel(79, 59)};
        for (int i = 0; i < 3; ++i) {
            // kColorModelSmoothP runs along the box's diagonal: the upper right corner lies at 29
            // * 29 / (29 * 29 + 40 * 40) = 0.345 of the way, hence 0.35.
            EXPECT_NEAR(corners[i].b / 255.f, shares[i], 0.05f) << "mode " << mode << ", corner " << i;
            EXPECT_NEAR(corners[i].r + corners[i].b, 255, 2);
        }
        EXPECT_EQ(std::ranges::count(image->pixels(), kWhite), 100 * 100 - 29 * 40);
    }
}

TEST_F(Colouring, ATouchIsSwallowedOnlyWhenItPicksANewRegion) {
    ColoringTouchNode* page = ColoringTouchNode::create("regions.png", "lines.png");
    page->setStartColor(kGreen);
    page->setIgnoreOutOfLineframe(true);
    scene_->addChild(page);
    bool passed = false;
    TouchListener* behind = TouchListener::create();
    behind->onBegan = [&](Touch&) { return passed = true; };
    scene_->addListener(behind);
    const auto isSwallowed = [&](Vec2 point) {
        passed = false;
        tap(point);
        return !passed;
    };

    EXPECT_TRUE(isSwallowed({30, 60}));
    EXPECT_FALSE(isSwallowed({40, 70}));
    EXPECT_FALSE(isSwallowed({5, 5}));
    // This point is on the line between the rooms: the touch is taken, yet nothing more turns
    // green.
    EXPECT_TRUE(isSwallowed({50.5f, 60}));
    EXPECT_EQ(std::ranges::count(page->getCanvas()->readImage()->pixels(), kGreen), 30 * 40);

    page->setIgnoreOutOfLineframe(false);
    EXPECT_FALSE(isSwallowed({150, 60}));
    EXPECT_TRUE(isSwallowed({5, 5}));
    page->drawLineFrame();
    // Background and left room are green by now and the lines are drawn, so only the right room is
    // still clear.
    EXPECT_EQ(std::ranges::count(page->getCanvas()->readImage()->pixels(), kTransparent), 29 * 40);
}

TEST_F(Colouring, APageOfLineArtColoursOnceItsMapIsMadeAndCanShowThatMap) {
    ColoringLineFrameTouchNode* page = ColoringLineFrameTouchNode::create("lines.png");
    scene_->addChild(page);
    page->setStartColor(kGreen);
    page->setPattern("lines.png", 0);
    EXPECT_FALSE(page->coloring({30, 60}));
    awaitRegionMap(*page);
    tap({30, 60});
    EXPECT_EQ(std::ranges::count(shot()->pixels(), kGreen), 30 * 40);

    page->debugPattern(true);
    page->setPattern("lines.png", 0);
    awaitRegionMap(*page);
    const auto saved = Image::load(folder_.path() + "pattern_debug.png");
    ASSERT_TRUE(saved);
    EXPECT_PIXEL(shot(), 30, 60, saved->colorAt({30, 60}));
    EXPECT_NE(saved->colorAt({30, 60}), saved->colorAt({60, 60}));
}

TEST_F(Colouring, AStrokeStaysInTheRegionWhereItBeganAndAFillSharesTheCanvas) {
    for (const bool async : {true, false}) {
        FillNode* canvas = addCanvas<FillNode>();
        canvas->useTarget(ColorF::from(kBlue));
        ASSERT_TRUE(canvas->setPattern(async ? "lines.png" : "regions.png", async, 0));
        awaitRegionMap(*canvas);

        // The brush is 60 wide, so from x = 45 it covers the whole left room and reaches x = 75 in
        // the right one; only the region mask keeps that room clear. The dab outside the canvas
        // leaves no mark.
        canvas->paint(Vec2{45, 60});
        canvas->paint(Vec2{-30, 500});
        canvas->paint({45, 60}, {95, 60});
        EXPECT_EQ(std::ranges::count(canvas->getCanvas()->readImage()->pixels(), kTransparent),
                  100 * 100 - 30 * 40);

        EXPECT_TRUE(canvas->getColoringNode()->coloring({60, 60}));
        EXPECT_PIXEL(shot(), 49, 60, kBlue);
        EXPECT_PIXEL(shot(), 51, 60, kRed);
        canvas->removeFromParent();
    }
}

TEST_F(Colouring, AWireframePicksTheRegionAndTheToleranceWidensIt) {
    auto* canvas = addCanvas<ScribbleWireframeNode>();
    canvas->setPattern("regions.png");
    canvas->setWireframe(Sprite::create("lines.png"), {});
    canvas->useTarget(package("four.png", *quadrants(100)));
    EXPECT_EQ(canvas->getPatternColor({60, 60}), kRightRoom);

    canvas->setPatternColor(Vec2{30, 60});
    canvas->paint(Vec2{35, 55});
    EXPECT_PIXEL(shot(), 30, 60, kRed);
    EXPECT_PIXEL(shot(), 30, 30, kBlack);
    // The background (50, 50, 0) differs from the picked (100, 50, 0) by 50 in red, so it is now
    // let in; the right room is 155 away and is not.
    canvas->setTolerance(50);
    canvas->paint(Vec2{35, 55});
    EXPECT_PIXEL(shot(), 30, 30, kBlue);
    EXPECT_PIXEL(shot(), 60, 60, kBlack);
}

TEST_F(Colouring, AStrokeStaysInsideItsShapeAndFadesWhenNotSolid) {
    auto* canvas = addCanvas<ScribbleShapeNode>();
    // Centred at x = 60, the shape sits 10 to the right, so its white room spans 30 to 59.
    canvas->setShape(package("shape.png", *twoRooms(kTransparent, kWhite, kTransparent)), {60, 50});
    canvas->useTargetColor(ColorF::from(kGreen));
    canvas->paint({10, 60}, {95, 60});
    auto image = canvas->getCanvas()->readImage();
    EXPECT_PIXEL(image, 30, 79, kGreen);
    EXPECT_PIXEL(image, 27, 60, kTransparent);
    EXPECT_PIXEL(image, 70, 60, kTransparent);

    canvas->setBrushSolid(false, 1);
    canvas->paint(Vec2{60, 50});
    image = canvas->getCanvas()->readImage();
    // Row 20 from the top is y = 79, the pixel that was solid green above: a soft dab replaces
    // what lies under it and does not add to it.
    EXPECT_LT(image->pixel(30, 20).a, 4);
    EXPECT_NEAR(image->pixel(54, 52).a, 255 * (40.f / 60) / 2, 4);
}

} // namespace
