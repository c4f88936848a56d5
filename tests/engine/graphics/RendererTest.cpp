/*
 * Draws into an offscreen surface and compares single pixels, with y counted from the bottom. Most
 * tests put nodes under scene_ and look at shot(), which shows sorting, blending, sprite geometry
 * and the mapping from points to pixels. Others feed a Renderer directly, where drawn rectangles
 * are sure to be on the surface only after flush(), and count its draws. The last test makes its
 * own surfaces, because it needs one context to end before the next begins.
 */
#include "graphics/Renderer.h"

#include "core/Files.h"
#include "core/Screen.h"
#include "graphics/Program.h"
#include "graphics/SpriteFrameCache.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "scene/ColorLayer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;

namespace {

using Drawing = PixelTest;

// The strips all start at x 0 and differ in width, so each sample shows the topmost strip that
// reaches it. At x 50 only yellow (80 wide) and green (60 wide) do, and green lies above.
TEST_F(Drawing, FollowsLocalZThenOrderOfAddingAndGlobalZOutranksBoth) {
    Sprite* parent = solidSprite(kRed, {0, 0, 40, 10});
    scene_->addChild(parent, 1);
    parent->addChild(solidSprite(kGreen, {0, 0, 60, 10}), -1);
    parent->addChild(solidSprite(kWhite, {0, 0, 20, 10}));
    parent->addChild(solidSprite(kBlue, {0, 0, 10, 10}));
    Sprite* lowest = solidSprite({255, 255, 0}, {0, 0, 80, 10});
    scene_->addChild(lowest);

    const auto image = shot();
    EXPECT_PIXEL(image, 5, 5, kBlue);
    EXPECT_PIXEL(image, 15, 5, kWhite);
    EXPECT_PIXEL(image, 30, 5, kRed);
    EXPECT_PIXEL(image, 50, 5, kGreen);
    EXPECT_PIXEL(image, 70, 5, {255, 255, 0});

    lowest->setGlobalZ(1);
    EXPECT_PIXEL(shot(), 5, 5, {255, 255, 0});

    // A backdrop that covers the screen hides only what is sorted before it.
    ColorLayer* backdrop = ColorLayer::create(kGreen);
    // The local z of 9 puts the backdrop over everything with global z 0, but not over the yellow
    // strip, whose global z is 1.
    scene_->addChild(backdrop, 9);
    EXPECT_PIXEL(shot(), 5, 5, {255, 255, 0});
    lowest->setGlobalZ(0);
    EXPECT_PIXEL(shot(), 5, 5, kGreen);
    // A global z of -1 sends the backdrop beneath all strips in spite of its local z, so blue is
    // on top again.
    backdrop->setGlobalZ(-1);
    EXPECT_PIXEL(shot(), 5, 5, kBlue);

    scene_->removeAllChildren();
    EXPECT_PIXEL(shot(), 5, 5, kBlack);
}

TEST_F(Drawing, BlendsPremultipliedColour) {
    // Expected values follow from a backdrop of blue 200. Red at alpha 128 adds 128 and leaves 200
    // * 127 / 255, about 100, of the blue; additive keeps all 200, and cut out takes the blue away
    // without adding red.
    const struct {
        const char* what;
        Color picture, tint;
        Blend blend;
        Color expected;
    } cases[] = {
        {"translucent picture", {255, 0, 0, 128}, kWhite, kBlendNormal, {128, 0, 100}},
        {"faded opaque picture", kRed, {255, 255, 255, 64}, kBlendNormal, {64, 0, 150}},
        {"tint", kWhite, {10, 200, 30, 255}, kBlendNormal, {10, 200, 30}},
        {"additive", {255, 0, 0, 128}, kWhite, kBlendAdditive, {128, 0, 200}},
        {"cut out", {255, 0, 0, 128}, kWhite, kBlendCutOut, {0, 0, 100}},
        {"replaced by nothing", kTransparent, kWhite, kBlendReplace, kBlack},
    };
    scene_->addChild(ColorLayer::create({0, 0, 200}));
    for (const auto& each : cases) {
        Sprite* sprite = solidSprite(each.picture, {0, 0, 10, 10});
        sprite->setColor(each.tint);
        // The alpha of the tint is applied as opacity: 64 gives red 64 and leaves 200 * 191 / 255,
        // about 150, of the backdrop.
        sprite->setOpacity(each.tint.a);
        sprite->setBlend(each.blend);
        scene_->addChild(sprite);
        EXPECT_PIXEL(shot(), 5, 5, each.expected) << each.what;
        // The next case must blend with the backdrop alone.
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, ASpriteIsUprightAndCanBeFlippedTurnedAndCut) {
    Sprite* sprite = Sprite::create(package("four.png", *quadrants(40)));
    sprite->setPosition({20, 20});
    scene_->addChild(sprite);
    // The sprite covers 0 to 40 at first and 10 to 30 once it is cut to 20 by 20; the point (12,
    // 28) is in its upper left quadrant both times.
    const auto upperLeft = [&] { return shot()->colorAt({12, 28}); };

    EXPECT_EQ(upperLeft(), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(upperLeft(), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(upperLeft(), kWhite);
    // Rotation is clockwise and acts on the flipped picture: the lower left quadrant, green after
    // both flips, moves to the upper left.
    sprite->setRotation(90);
    EXPECT_EQ(upperLeft(), kGreen);
    // The rectangle counts y from the top of the picture, so it selects the lower left quadrant,
    // which is blue.
    sprite->setTextureRect({0, 20, 20, 20});
    EXPECT_EQ(upperLeft(), kBlue);
    EXPECT_PIXEL(shot(), 5, 5, kBlack);
}

TEST_F(Drawing, TransparentMarginsAreSkippedWithoutMovingThePicture) {
    // The dot lies far from the centre, so centring the trimmed part instead of the whole picture
    // would visibly shift it.
    const auto dot = [](int x, int y) { return x >= 30 && x < 34 && y >= 2 && y < 6 ? kRed : kTransparent; };
    Sprite* sprite = Sprite::create(package("dot.png", *paintImage(40, 40, dot)));
    sprite->setPosition({20, 20});
    sprite->setFlippedX(true);
    scene_->addChild(sprite);

    const auto image = shot();
    // The flip sends column x to 39 - x. Image rows count from the top, so a sprite at the bottom
    // of the surface begins at row kSide - 40.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(image->pixel(39 - x, kSide - 40 + y).r, dot(x, y).r) << x << ", " << y;
}

TEST_F(Drawing, PointsAreScaledIntoTheViewportAndHdPicturesHaveTwoPixelsEach) {
    package("hd/four.png", *quadrants(40));
    Files::get().setSearchPaths({"hd/"});
    Screen::get().setVisibleSize({50, 50});
    // 50 points fill 100 pixels, two pixels per point. The 40 pixel HD picture is 20 points wide
    // and covers 40 pixels again, from x 100 to 139 and y 50 to 89.
    Screen::get().setViewport({100, 50, 100, 100});
    Sprite* sprite = Sprite::create("four.png");
    sprite->setAnchor({});
    scene_->addChild(sprite);

    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    const auto image = shot();
    EXPECT_PIXEL(image, 100, 89, kRed);
    EXPECT_PIXEL(image, 139, 50, kWhite);
    EXPECT_PIXEL(image, 140, 50, kBlack);
}

TEST_F(Drawing, EqualMaterialsShareADrawAndUnseenQuadsCostNone) {
    const auto first = Texture::create(Image(4, 4, {255, 0, 0, 200}));
    const auto second = Texture::create(Image(4, 4, kGreen));
    Renderer renderer;
    // The second texture is drawn only off screen or fully transparent. If those quads were kept,
    // the textures would alternate and the quads could not share one draw.
    for (int i = 0; i < 100; ++i) {
        renderer.drawRect({first}, {}, Rect(i, 0, 4, 4), kWhite);
        renderer.drawRect({second}, {}, {-50, 0, 4, 4}, kWhite);
        renderer.drawRect({second}, {}, {0, 0, 4, 4}, kTransparent);
    }
    renderer.flush();
    EXPECT_EQ(renderer.drawCount(), 1);

    // More vertices than one draw can index.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < kSide; ++x)
            renderer.drawRect({second}, {}, Rect(x, y, 1, 1), kWhite);
    renderer.flush();
    EXPECT_EQ(renderer.drawCount(), 3);
    EXPECT_PIXEL(surface_.read(), 199, 99, kGreen);
}

TEST_F(Drawing, ScissorsNest) {
    Renderer renderer;
    const auto fill = [&](Color color) { renderer.drawRect({}, {}, {0, 0, kSide, kSide}, color); };
    fill(kBlue);
    renderer.pushScissor({10, 10, 40, 40});
    fill(kRed);
    // The inner scissor is cut by the outer one, which spans 10 to 50, and leaves x 30 to 50 and y
    // 10 to 50.
    renderer.pushScissor({30, 0, 100, 100});
    fill(kGreen);
    renderer.popScissor();
    renderer.popScissor();
    // Both scissors are popped by now, so each fill must have kept the one it was drawn under.
    renderer.flush();

    const auto image = surface_.read();
    EXPECT_PIXEL(image, 29, 10, kRed);
    EXPECT_PIXEL(image, 49, 49, kGreen);
    EXPECT_PIXEL(image, 50, 49, kBlue);
}

TEST_F(Drawing, ProgramsFromOneSourceKeepTheirOwnUniforms) {
    constexpr auto kSource =
        "precision highp float; uniform vec4 u_paint; void main() { gl_FragColor = u_paint; }";
    scene_->addChild(ColorLayer::create(kBlue));
    for (int i = 0; i < 2; ++i) {
        Sprite* sprite = solidSprite(kWhite, Rect(10 * i, 0, 10, 10));
        sprite->setProgram(Program::create(Program::kVertexSource, kSource));
        // Only the first program gets a colour. The uniform of the second stays at its initial
        // zero and draws nothing visible, so the blue backdrop shows at x 15; shared uniforms
        // would turn it red.
        if (i == 0)
            sprite->program()->setUniform("u_paint", ColorF::from(kRed));
        scene_->addChild(sprite);
    }
    EXPECT_PIXEL(shot(), 5, 5, kRed);
    EXPECT_PIXEL(shot(), 15, 5, kBlue);

    const LogCapture log;
    EXPECT_FALSE(Program::create(Program::kVertexSource, "not a shader"));
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST_F(Drawing, APurgeKeepsOnlyThePicturesInUse) {
    scene_->addChild(Sprite::create(package("kept.png", *quadrants(4))));
    Sprite::create(package("dropped.png", *quadrants(4)));
    // The second sprite was never given a parent. The frame lets it go, so that its picture is out
    // of use before the purge.
    runFrames(1);
    purgeUnusedPictures();
    EXPECT_TRUE(TextureCache::get().contains("kept.png"));
    EXPECT_FALSE(TextureCache::get().contains("dropped.png"));
}

TEST(Texture, OutlivesItsContextWithoutTouchingTheNext) {
    auto stale = Texture::create(Image(1, 1, kRed));
    const auto fresh = Texture::create(Image(1, 1, kGreen));
    const auto draw = [](Texture* texture) {
        Renderer renderer;
        renderer.drawRect({texture}, {}, {0, 0, 8, 8}, kWhite);
        renderer.flush();
    };
    {
        const OffscreenSurface first(8, 8);
        draw(stale);
    }
    const OffscreenSurface second(8, 8);
    draw(fresh);
    // Texture names belong to a context, and two contexts can hand out the same one. Releasing the
    // stale texture now must not delete the green one, which the next draw proves.
    stale = nullptr;
    draw(fresh);
    EXPECT_PIXEL(second.read(), 4, 4, kGreen);
}

} // namespace
