/*
 * Checks brush strokes on a canvas: how a stroke is split into stamps, how a stamp combines brush,
 * target picture and what is already there, and which touches reach the canvas. The target stays
 * put while the brush moves, so painting uncovers the target's pixel at that place rather than
 * copying the brush's colour. Canvas nodes take points in world space, and the image read back
 * shows the canvas upright. The fixture sets a brush and a target before any painting, and tests
 * then replace one or the other.
 */
#include "Scribble/ScribbleTouchNode.h"
#include "Scribble/ScribbleUtil.h"
#include "brush/Brush.h"
#include "brush/MyPaintSprite.h"
#include "core/Screen.h"
#include "graphics/ProgramCache.h"
#include "graphics/Texture.h"
#include "scene/Input.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace velmira;
using namespace support;
using testing::ElementsAre;

namespace {

/// A canvas of 100x100 in the screen's lower left corner, with a square brush of 16 and four quadrants as
/// target.
class Painting : public PixelTest {
protected:
    Painting() {
        package("square.png", Image(16, 16, kWhite));
        package("four.png", *quadrants(100));
        // Needs the two pictures packaged above.
        canvas_ = addCanvas();
    }

    ScribbleTouchNode* addCanvas() {
        ScribbleTouchNode* canvas = ScribbleTouchNode::create({100, 100});
        canvas->setPosition({50, 50});
        canvas->useBrush("square.png", Scribble::Paint);
        canvas->useTarget("four.png");
        scene_->addChild(canvas);
        return canvas;
    }

    RefPtr<Image> painted() const { return canvas_->getCanvas()->readImage(); }

    ScribbleTouchNode* canvas_ = nullptr;
};

TEST(Stroke, IsEvenlySpacedAndStopsShortOfItsEnd) {
    const auto stroke = [](float length, float step) {
        return ScribbleUtil::getInstance()->interpolate({}, {length, 0}, step);
    };
    EXPECT_THAT(stroke(40, 16), ElementsAre(Vec2{0, 0}, Vec2{16, 0}, Vec2{32, 0}));
    EXPECT_EQ(stroke(32, 16.9f).size(), 2U);
    // A step of 0 acts like a step of 1, and a length under 1 gives no stamp at all.
    EXPECT_EQ(stroke(4, 0).size(), 4U);
    EXPECT_TRUE(stroke(0.9f, 16).empty());
}

TEST_F(Painting, EachBrushTypeCombinesTheTargetWithTheCanvasInItsOwnWay) {
    const struct {
        int type;
        bool solid;
        Color expected;
    } cases[] = {
        {Scribble::Paint, true, {255, 0, 0, 128}},       {Scribble::PaintOver, true, {128, 0, 127, 255}},
        {Scribble::PaintAlpha, true, {86, 0, 170, 191}}, {Scribble::Mask, true, {0, 0, 255, 128}},
        {Scribble::Mask, false, {0, 0, 255, 191}},       {Scribble::Paint, false, {0, 0, 0, 191}},
        {Scribble::Erase, true, kTransparent},           {7, true, kTransparent},
    };
    canvas_->useTarget(package("haze.png", Image(100, 100, {255, 0, 0, 128})));
    // The target is red at about half alpha over opaque blue. PaintAlpha weighs both by that
    // alpha, so alpha becomes (128 + 255) / 2 = 191, and a solid Mask only scales the canvas's
    // alpha to 128. Where the brush is not solid, 0.25 takes a quarter of the alpha: 255 * 0.75 =
    // 191. The stamp of 16 round 50 starts at 42, so 41 stays blue.
    for (const auto& each : cases) {
        canvas_->getCanvas()->clear(kBlue);
        canvas_->useBrush(static_cast<Scribble::BrushType>(each.type));
        canvas_->setBrushSolid(each.solid, 0.25f);
        canvas_->paint(Vec2{50, 50});
        EXPECT_PIXEL(painted(), 42, 57, each.expected) << "type " << each.type;
        EXPECT_PIXEL(painted(), 41, 57, kBlue);
    }
}

TEST_F(Painting, AStrokeRevealsTheTargetInPlaceUnderAMovedAndTurnedCanvas) {
    for (const int density : {1, 2}) {
        Screen::get().setPixelDensity(density);
        canvas_->removeFromParent();
        canvas_ = addCanvas();
        canvas_->setPosition({100, 100});
        canvas_->setRotation(90);
        canvas_->setScale(2);
        // Turned clockwise, the target shows blue and red above, white and green below. The brush
        // is scaled with the canvas to 32, covering y from 84 to 116, so 120 stays black.
        canvas_->paint({40, 100}, {160, 100});
        // The canvas ends at y = 200. A dab centred outside paints nothing, although its brush
        // would reach down to 185.
        canvas_->paint(Vec2{100, 201});

        const auto image = shot();
        EXPECT_PIXEL(image, 97, 103, kBlue);
        EXPECT_PIXEL(image, 103, 103, kRed);
        EXPECT_PIXEL(image, 150, 97, kGreen);
        EXPECT_PIXEL(image, 40, 97, kWhite);
        EXPECT_PIXEL(image, 103, 120, kBlack);
        EXPECT_PIXEL(image, 103, 197, kBlack);
    }
}

TEST_F(Painting, TheBrushsAlphaCutsOrSoftensTheStamp) {
    const auto fade = [](int x, int) { return Color{0, 0, 0, static_cast<std::uint8_t>(x * 16)}; };
    canvas_->useBrush(package("fade.png", *paintImage(16, 16, fade)), Scribble::Paint);
    // Columns 0, 4 and 12 of the brush have alpha 0, 64 and 192. At first both non-zero ones stamp
    // fully; a limit of 0.5 drops 64; anti-aliasing keeps 192 as it is.
    const auto alphas = [&] {
        canvas_->resetCanvas();
        canvas_->paint(Vec2{8, 80});
        const auto image = painted();
        return std::vector<int>{image->pixel(0, 20).a, image->pixel(4, 20).a, image->pixel(12, 20).a};
    };
    EXPECT_THAT(alphas(), ElementsAre(0, 255, 255));
    canvas_->setBrushAlphaTestValue(0.5f);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 255));
    canvas_->setAntiAliasingBrush(true);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 192));

    const LogCapture log;
    // The value is logged but still used: no alpha can exceed it, so nothing is painted.
    canvas_->setBrushAlphaTestValue(1.5f);
    EXPECT_THAT(log.lines(), ElementsAre("Apha value must in [0.0,1.0]"));
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0));
}

TEST_F(Painting, ATransparentTargetIsCopiedUnlessItsAlphaIsTested) {
    canvas_->paint("four.png");
    canvas_->useTarget(package("clear.png", Image(100, 100)));
    canvas_->paint(Vec2{20, 80});
    canvas_->getScribble()->setTargetAlphaTestValue(0.1f);
    canvas_->paint(Vec2{80, 80});
    EXPECT_PIXEL(painted(), 20, 80, kTransparent);
    EXPECT_PIXEL(painted(), 80, 80, kGreen);
}

TEST_F(Painting, AScaledBrushIsUprightAndTargetsKeepTheirPlaces) {
    const auto upperHalf = [](int, int y) { return y < 8 ? kWhite : kTransparent; };
    canvas_->useBrush(package("upper.png", *paintImage(16, 16, upperHalf)), Scribble::Paint, 3);
    canvas_->useTarget("four.png", {70, 50});
    canvas_->useTarget("square.png");
    // Set again without a place, four.png keeps its centre at x = 70, where red meets green.
    canvas_->useTarget("four.png");

    const LogCapture log;
    EXPECT_FALSE(canvas_->useBrush("", Scribble::Erase));
    EXPECT_FALSE(canvas_->useBrush("none.png", Scribble::Erase, 2));
    EXPECT_FALSE(canvas_->useTarget("none.png"));

    canvas_->paint(Vec2{60, 60});
    const auto image = painted();
    EXPECT_PIXEL(image, 69, 82, kRed);
    EXPECT_PIXEL(image, 70, 82, kGreen);
    EXPECT_PIXEL(image, 69, 55, kTransparent);
}

TEST_F(Painting, OnlyATouchThatBeginsWhileEnabledPaintsAndIsSwallowed) {
    int passed = 0;
    TouchListener* behind = TouchListener::create();
    behind->onBegan = [&](Touch&) { return ++passed < 0; };
    Input::get().addListener(behind, 2);

    tap({20, 20});
    canvas_->enable();
    // Swallowed although it is off the canvas, and once begun it paints on after disable().
    touchDown({150, 80});
    canvas_->disable();
    touchMove({20, 80});
    touchUp();
    behind->remove();

    EXPECT_EQ(passed, 1);
    EXPECT_PIXEL(painted(), 20, 20, kTransparent);
    for (int x = 14; x < 100; x += 5)
        EXPECT_PIXEL(painted(), x, 80, x < 50 ? kRed : kGreen);
}

TEST_F(Painting, APaintersProgramAndListenerGoWithIt) {
    const std::size_t before = ProgramCache::get().size();
    ScribbleTouchNode* second = addCanvas();
    second->enable();
    EXPECT_EQ(ProgramCache::get().size(), before + 1);
    second->removeFromParent();
    runFrames(1);
    tap({50, 50});
    EXPECT_EQ(ProgramCache::get().size(), before);
}

TEST_F(Painting, AStandAloneBrushPaintsACanvasThatReportsItsShare) {
    MyPaintSprite* sheet = MyPaintSprite::create(32, 32);
    EXPECT_FLOAT_EQ(sheet->getPecent(), 1.f / 1024);

    Brush brush(Sprite::create("square.png"));
    brush.setBrushShader();
    brush.setTarget(solidSprite(kGreen, {0, 0, 32, 32}));
    brush.paint(nullptr, sheet->getRender(), Vec2{});
    // The share counts from one: the 16 x 16 stamp gives 256 + 1 of 1024.
    EXPECT_FLOAT_EQ(sheet->getPecent(), 257.f / 1024);

    const Color pixels[] = {kBlack, {0, 1, 0, 10}, {0, 1, 0, 11}};
    // Opaque black and alpha 10 do not count; only the pixel with alpha 11 is added to the
    // starting 1.
    EXPECT_EQ(MyPaintSprite::calcute(*paintImage(3, 1, [&](int x, int) { return pixels[x]; })), 2);
}

TEST_F(Painting, ASpriteIsReadIntoAnUprightImage) {
    const auto& util = *ScribbleUtil::getInstance();
    const auto image = util.getImage(*Sprite::create("four.png"));
    // Points off the picture are moved to its nearest edge.
    EXPECT_EQ(util.getColor(*image, {-5, 500}), kRed);
    EXPECT_EQ(util.getColor(*image, {100, 0}), kWhite);
}

} // namespace
