/*
 * Checks stencil clipping and drawing into textures, on the screen and read back from a
 * RenderTexture. clipToLeftHalf() builds a clipping node of known extent, and strip() reduces the
 * result to five marks, so that nested, inverted and interleaved clips can be compared as short
 * strings. The render texture tests then check size, orientation, alpha and clearing.
 */
#include "core/Screen.h"
#include "graphics/Texture.h"
#include "scene/Actions.h"
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;

namespace {

using Clipping = PixelTest;
using RenderTextures = PixelTest;

/// Its stencil is the rectangle with the right half transparent, so that its box alone would clip wrongly.
ClippingNode* clipToLeftHalf(const Rect& place, bool inverted, Node* content) {
    // Alpha 20 is 20 / 255, about 0.08, and falls below the threshold of 0.1 set further down, so
    // the right half does not count as stencil although it is not quite invisible.
    const auto half = [&](int x, int) {
        return x < place.size.width / 2 ? kWhite : Color{255, 255, 255, 20};
    };
    Sprite* stencil =
        Sprite::create(Texture::create(*paintImage(place.size.width, place.size.height, half)).get());
    stencil->setPosition(place.centre());
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.1f);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

/// A letter for each step of 20 along the bottom: '#' where the image is red.
std::string strip(const Image& image) {
    std::string marks;
    // Samples at x 10, 30, 50, 70 and 90 give five marks.
    for (float x = 10; x < 100; x += 20)
        marks += image.colorAt({x, 5}) == kRed ? '#' : '.';
    return marks;
}

TEST_F(Clipping, NestsAndInvertsOnScreenAndInARenderTexture) {
    // The outer stencil covers x 0 to 40 and the inner one 20 to 60. Uninverted, they share only
    // the sample at 30; with both inverted, 70 and 90 remain.
    const std::tuple<bool, bool, const char*> cases[] = {
        {false, false, ".#..."}, {false, true, "#...."}, {true, false, "..#.."}, {true, true, "...##"}};
    for (const auto& [outerInverted, innerInverted, expected] : cases) {
        Node* inner = clipToLeftHalf({20, 0, 80, 10}, innerInverted, ColorLayer::create(kRed));
        Node* outer = clipToLeftHalf({0, 0, 80, 10}, outerInverted, inner);
        scene_->removeAllChildren();
        scene_->addChild(outer);
        EXPECT_EQ(strip(*shot()), expected);

        // The same nodes are drawn once more into a texture, which must clip just as the screen
        // does.
        RenderTexture* canvas = RenderTexture::create({100, 10});
        canvas->render(outer);
        EXPECT_EQ(strip(*canvas->readImage()), expected);
    }
}

TEST_F(Clipping, SiblingsKeepTheirOwnStencilsEvenWhenGlobalZInterleavesThem) {
    ColorLayer* late = ColorLayer::create(kRed);
    // The global z draws this layer after the second clipping node and the last sprite, yet it
    // must still be cut by the stencil of the first node, x 0 to 20. The mark at 90 comes from the
    // sprite, which no stencil may touch.
    late->setGlobalZ(1);
    ClippingNode* first = clipToLeftHalf({0, 0, 40, 10}, false, ColorLayer::create(kGreen));
    first->addChild(late);
    scene_->addChild(first);
    scene_->addChild(clipToLeftHalf({20, 0, 40, 10}, false, ColorLayer::create(kBlue)));
    scene_->addChild(solidSprite(kRed, {80, 0, 20, 10}));

    const auto image = shot();
    EXPECT_EQ(strip(*image), "#...#");
    EXPECT_PIXEL(image, 30, 5, kBlue);
}

TEST_F(Clipping, AnEmptyStencilHidesAllOrNothingAndAStencilRunsItsActions) {
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(ColorLayer::create(kRed));
    scene_->addChild(clip);
    // Without a stencil nothing lies inside it, so normal clipping hides all content and inverted
    // clipping shows all.
    EXPECT_EQ(strip(*shot()), ".....");
    clip->setInverted(true);
    EXPECT_EQ(strip(*shot()), "#####");

    clip->setStencil(ColorLayer::create(kWhite, {20, 10}));
    // The stencil moves from x 0 to 40 and then covers 40 to 60. Inverted, it cuts out only the
    // sample at 50.
    clip->stencil()->runAction(moveBy(0.1f, {40, 0}));
    runSeconds(0.2f);
    EXPECT_EQ(strip(*shot()), "##.##");
}

TEST_F(RenderTextures, ReadBackAndShowUprightAtEitherDensity) {
    for (const int density : {1, 2}) {
        Screen::get().setPixelDensity(density);
        Sprite* picture = Sprite::create(Texture::create(*quadrants(40)).get());
        picture->setPosition({20, 40});
        // The fraction is dropped in points, before the density applies: 40.9 becomes 40 and then
        // 80 pixels at density 2, where rounding down 81.8 would give 81.
        RenderTexture* canvas = RenderTexture::create({40.9f, 60});
        canvas->render(picture);
        // A second render adds to the canvas without clearing it; the red of the first is still
        // there below.
        canvas->render(solidSprite({0, 200, 0, 128}, {0, 0, 10, 10}));

        const auto image = canvas->readImage();
        EXPECT_EQ(image->width(), 40 * density);
        // pixel() counts rows from the top, unlike EXPECT_PIXEL, so this is the upper left corner.
        EXPECT_EQ(image->pixel(0, 0), kRed);
        EXPECT_PIXEL(image, 30, 30, kWhite);
        EXPECT_PIXEL(image, 5, 5, {0, 200, 0, 128});
        EXPECT_PIXEL(image, 30, 5, kTransparent);

        // Its sprite goes on showing the picture after the render texture is gone.
        scene_->removeAllChildren();
        scene_->addChild(canvas->takeSprite());
        // The canvas has no parent and goes with the next frame, so its sprite must be placed
        // before the frames run.
        canvas->sprite()->setPosition({20, 30});
        runFrames(1);
        EXPECT_PIXEL(shot(), 5, 55, kRed);
        // Half transparent green over black: 200 * 128 / 255 is about 100.
        EXPECT_PIXEL(shot(), 5, 5, {0, 100, 0});
    }
}

TEST_F(RenderTextures, ClearToAColourOrToNothing) {
    RenderTexture* canvas = RenderTexture::create({20, 20});
    scene_->addChild(canvas);
    canvas->clear(kGreen);
    // The canvas is centred on its node at the origin, so it reaches only to 10 on the screen.
    EXPECT_PIXEL(shot(), 9, 9, kGreen);
    EXPECT_PIXEL(shot(), 10, 10, kBlack);
    canvas->clear();
    EXPECT_PIXEL(canvas->readImage(), 9, 9, kTransparent);
}

} // namespace
