/*
 * Measures painting by reading the canvas back as an image and counting the pixels that pass a
 * test of alpha and colour.
 */
#include "brush/MyPaintSprite.h"

#include "graphics/Image.h"
#include "scene/RenderTexture.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr int kHighestUnpaintedAlpha = 10;

// Alpha 10 is still unpainted; alpha 11 counts once any colour channel is above zero.
bool isPainted(Color pixel) {
    return pixel.a > kHighestUnpaintedAlpha && (pixel.r != 0 || pixel.g != 0 || pixel.b != 0);
}

} // namespace

MyPaintSprite* MyPaintSprite::create(int width, int height) {
    return createAndInit<MyPaintSprite>(Size{static_cast<float>(width), static_cast<float>(height)});
}

float MyPaintSprite::getPecent() const {
    const auto image = getCanvas()->readImage();
    return static_cast<float>(calcute(*image)) / image->pixels().size();
}

int MyPaintSprite::calcute(const Image& image) {
    // With the extra one, a blank canvas of 100 pixels gives getPecent 0.01 and a full one 1.01.
    return 1 + static_cast<int>(std::ranges::count_if(image.pixels(), isPainted));
}

} // namespace velmira
