// A grooming tool: its drag starts with a step in any direction or after a rest; a quick tap reports nothing.
#pragma once

#include "controls/LongPressSprite.h"

namespace velmira {

class ClickMoveSprite final : public LongPressSprite {
public:
    static constexpr float kLongPressSeconds = 1;

    static ClickMoveSprite* create(std::string_view file) { return createShowing<ClickMoveSprite>(file); }
    static ClickMoveSprite* createTexture(Texture* texture) {
        return createShowing<ClickMoveSprite>(texture);
    }
    ClickMoveSprite() : LongPressSprite(kLongPressSeconds) {}
};

} // namespace velmira
