// A bar that fills from left to right, with a knob at the filled end.
#pragma once

#include "ui/Widget.h"

#include <string>

namespace engine {

class Sprite;

/// It anchors at its middle and starts at the size of its track; the pictures stretch to another size.
/// With touch switched off it is a progress bar.
class Slider final : public Widget {
public:
    static Slider* create(const std::string& track, const std::string& fill, const std::string& knob);

    int percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(int percent);

    void setContentSize(Size size) override;

private:
    bool followTouch(TouchPhase phase, const Touch& touch) override;

    Sprite* track_ = nullptr;
    Sprite* fill_ = nullptr;
    Sprite* knob_ = nullptr;
    Size fillSize_;
    int percent_ = 0;
};

} // namespace engine
