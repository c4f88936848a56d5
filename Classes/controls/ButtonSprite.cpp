/*
 * Turns a release into a click if no step has come since the press.
 */
#include "controls/ButtonSprite.h"

namespace velmira {

void ButtonSprite::released(Touch&) {
    if (!isMoved_ && onClick_)
        onClick_(*this);
}

} // namespace velmira
