/*
 * Shows a percentage by cropping the fill sprite and moving the knob along the middle of the bar.
 * A touch sets the percentage from its place along the width. A change of size stretches the track
 * and the fill, then applies the percentage again.
 */
#include "ui/Slider.h"

#include "scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

void stretch(Sprite& picture, Size from, Size to) {
    if (from.width > 0 && from.height > 0)
        picture.setScale(to.width / from.width, to.height / from.height);
}

} // namespace

Slider* Slider::create(const std::string& track, const std::string& fill, const std::string& knob) {
    auto* slider = makeForFrame<Slider>();
    slider->addChild(slider->track_ = Sprite::create(track));
    slider->addChild(slider->fill_ = Sprite::create(fill));
    slider->addChild(slider->knob_ = Sprite::create(knob));
    slider->track_->setAnchor({});
    slider->fill_->setAnchor({});
    // Taken while the fill is whole, since `setPercent` crops it and stretching has to go by the
    // full size.
    slider->fillSize_ = slider->fill_->contentSize();
    slider->setAnchor(kAnchorMiddle);
    slider->setTouchEnabled(true);
    // Comes once all three sprites exist, because it stretches or places each of them.
    slider->setContentSize(slider->track_->contentSize());
    return slider;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    const float share = static_cast<float>(percent_) / 100;
    // The rectangle is in the fill's unstretched size: a fill 200 wide at 25 percent shows its
    // left 50.
    fill_->setTextureRect({0, 0, fillSize_.width * share, fillSize_.height});
    knob_->setPosition(contentSize().pointAt({share, 0.5f}));
}

void Slider::setContentSize(Size size) {
    Widget::setContentSize(size);
    stretch(*track_, track_->contentSize(), size);
    stretch(*fill_, fillSize_, size);
    setPercent(percent_);
}

bool Slider::followTouch(TouchPhase phase, const Touch& touch) {
    // A finger may slide off the bar: x = -10 on a width of 200 gives -5, which `setPercent`
    // clamps to 0.
    if (phase != TouchPhase::Cancelled && contentSize().width > 0)
        setPercent(static_cast<int>(std::lround(100 * toLocal(touch.location()).x / contentSize().width)));
    return false;
}

} // namespace engine
