// A tap button: a release is a click unless the finger has wandered. It swallows nothing.
#pragma once

#include "controls/TouchSprite.h"

namespace velmira {

class ButtonSprite final : public TouchSprite {
public:
    static ButtonSprite* create(std::string_view file) { return createShowing<ButtonSprite>(file); }

    /// A click carries no touch.
    void setOnClickListener(Callback callback) { onClick_ = std::move(callback); }

private:
    void pressed(Touch&) override { isMoved_ = false; }
    void stepped(Touch&, Vec2) override { isMoved_ = true; }
    void released(Touch&) override;
    void cancelled(Touch&) override {}

    Callback onClick_;
    bool isMoved_ = false;
};

} // namespace velmira
