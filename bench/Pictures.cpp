/*
 * Computes the test pictures and the sprite positions from fixed formulas, with no files or random
 * numbers, so that every run draws the same.
 */
#include "Pictures.h"

#include "Bench.h"

namespace bench {

RefPtr<Image> backdrop(int width, int height) {
    auto image = makeRef<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, ColorF{1.f * x / width, 1.f * y / height, 0.5f, 1}.toBytes());
    return image;
}

RefPtr<Image> disc() {
    constexpr float kRadius = kSpriteSide / 2.f;
    constexpr float kEdgeWidth = 4;
    auto image = makeRef<Image>(kSpriteSide, kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // Measured from the pixel's centre, which keeps the disc symmetric. Alpha grows from 0
            // at the rim to 1 four pixels further in: 2 pixels inside gives 0.5.
            const float inside = kRadius - Vec2{x + 0.5f, y + 0.5f}.distanceTo({kRadius, kRadius});
            image->setPixel(x, y, ColorF{1, 0.6f, 0.8f, inside / kEdgeWidth}.toBytes());
        }
    }
    return image;
}

Vec2 spriteCorner(int index) {
    return {static_cast<float>(index * 397 % (kWidth - kSpriteSide)),
            static_cast<float>(index * 211 % (kHeight - kSpriteSide))};
}

} // namespace bench
