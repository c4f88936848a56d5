// An item of a scrolling bar that is tapped, long-pressed or dragged sideways.
#pragma once

#include "controls/LongPressSprite.h"

namespace velmira {

/// It leaves a vertical drag to the bar, and takes no touch where it is scrolled out of sight.
class ButtonSprite2 final : public LongPressSprite {
public:
    static constexpr float kLongPressSeconds = 0.7f;

    static ButtonSprite2* create(std::string_view file) { return createShowing<ButtonSprite2>(file); }
    static ButtonSprite2* createTexture(Texture* texture) { return createShowing<ButtonSprite2>(texture); }
    ButtonSprite2() : LongPressSprite(kLongPressSeconds) {}

    /// Hears of a tap.
    void setOnTouchListener(Callback callback) { onTap_ = std::move(callback); }

private:
    bool isHitBy(const Touch& touch) const override;
    bool startsDrag(Vec2 firstStep) const override;
    void tapped(Touch& touch) override { report(onTap_, touch); }

    Callback onTap_;
};

} // namespace velmira
