#include "Component/EatSprite.h"

#include "scene/Input.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

namespace velmira {
namespace {

using namespace support;

/// A picture over the middle of the screen, from 20 to 180, that is shown upside down as a snapshot is: red
/// above, green below, and with a gap from x 160 to 170. A bite is a square of 60, in a black that is half
/// transparent.
class EatSpriteTest : public PixelTest {
protected:
    EatSpriteTest() {
        const auto picture = paintImage(160, 160, [](int column, int row) {
            return column >= 140 && column < 150 ? kTransparent : row < 80 ? kGreen : kRed;
        });
        Sprite* food = Sprite::create(package("food.png", *picture));
        food->setFlippedY(true);
        food->setPosition({100, 100});

        EatSprite* edible = EatSprite::create();
        edible->addSprite(food);
        edible->CloneSprite();
        edible->biteImage = package("bite.png", *makeRef<Image>(60, 60, Color{0, 0, 0, 128}));
        edible->biteParticle = edible->biteSound = "";
        scene_->addChild(solidSprite(kBlue, {0, 0, kSide, kSide}));
        scene_->addChild(edible);
    }
};

TEST_F(EatSpriteTest, ABiteWhereTheFingerLiftsIsAHoleWithAnUprightDarkRim) {
    drag({30, 30}, {100, 100});
    const auto bitten = shot();
    EXPECT_PIXEL(bitten, 30, 30, kGreen);
    EXPECT_PIXEL(bitten, 100, 100, kBlue);
    EXPECT_PIXEL(bitten, 100, 127, Color{102, 0, 0});
    EXPECT_PIXEL(bitten, 100, 72, Color{0, 102, 0});
    EXPECT_PIXEL(bitten, 100, 132, kRed);

    // The rim goes on beyond the smaller copy, up to the picture's edge.
    tap({20, 60});
    const auto nibbled = shot();
    EXPECT_PIXEL(nibbled, 25, 87, Color{0, 0, 127});
    EXPECT_PIXEL(nibbled, 15, 87, kBlue);
}

TEST_F(EatSpriteTest, TheDarkCopyDoesNotShowThroughTheGapsOfThePicture) {
    EXPECT_PIXEL(shot(), 164, 120, kBlue);
}

TEST_F(EatSpriteTest, ATouchThatStartsBesideThePictureOrIsCancelledDoesNotBite) {
    drag({10, 120}, {100, 120});
    touchDown({100, 120});
    Input::get().cancelTouches();
    EXPECT_PIXEL(shot(), 100, 120, kRed);
}

} // namespace
} // namespace velmira
