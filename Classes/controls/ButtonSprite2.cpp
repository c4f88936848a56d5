#include "controls/ButtonSprite2.h"

namespace velmira {

bool ButtonSprite2::startsDrag(Vec2 firstStep) const {
    return std::abs(firstStep.x) >= std::abs(firstStep.y);
}

} // namespace velmira
