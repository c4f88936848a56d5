/*
 * Keeps the picture as an image beside the one on show, so that the alpha under a touch can be
 * read.
 */
#include "controls/ButtonSprite3.h"

#include "graphics/Image.h"

namespace velmira {
namespace {
constexpr int kMostClearAlpha = 50;
}

ButtonSprite3::ButtonSprite3(std::string_view file) : alphaImage_(Image::load(file)) {
    setPicture(file);
}

bool ButtonSprite3::checkBoneAlpha(const Touch& touch) const {
    // The limit itself is still too clear: an alpha of 50 is refused and 51 accepted.
    return alphaImage_ && alphaImage_->colorAt(toLocal(touch.location())).a > kMostClearAlpha;
}

bool ButtonSprite3::isHitBy(const Touch& touch) const {
    return MoveSprite::isHitBy(touch) && checkBoneAlpha(touch);
}

} // namespace velmira
