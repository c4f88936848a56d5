/*
 * Checks a stretched slider by its pixels and by the percentage that touches give it. The
 * two-coloured fill tells whether a partial bar is cut off or squeezed.
 */
#include "ui/Slider.h"

#include "core/Files.h"
#include "scene/Scene.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;

namespace {

/// Stretched from 40x10 to lie from (20, 90) to (180, 110). Its fill is red, then green, on a blue track.
class SliderTest : public PixelTest {
protected:
    SliderTest() {
        const auto halves = [](int x, int) { return x < 40 ? kRed : kGreen; };
        package("hd/fill.png", *paintImage(80, 20, halves));
        // Must precede creation: the fill is stored under "hd/" but asked for by its bare name.
        Files::get().setSearchPaths({"hd/"});
        slider_ = Slider::create(package("track.png", Image(40, 10, kBlue)), "fill.png",
                                 package("knob.png", Image(4, 40, kWhite)));
        slider_->setContentSize({160, 20});
        slider_->setPosition({100, 100});
        scene_->addChild(slider_);
    }

    Slider* slider_ = nullptr;
};

TEST_F(SliderTest, UncoversItsFillUpToTheKnob) {
    EXPECT_PIXEL(shot(), 25, 100, kBlue);
    // 75% of 160 is 120, so the knob stands at x 140. Red ends at 100; a squeezed fill would
    // already be green at 95.
    slider_->setPercent(75);
    const auto image = shot();
    EXPECT_PIXEL(image, 95, 108, kRed) << "the fill is cut, not squeezed";
    EXPECT_PIXEL(image, 135, 92, kGreen);
    EXPECT_PIXEL(image, 140, 115, kWhite);
    EXPECT_PIXEL(image, 145, 100, kBlue);
}

TEST_F(SliderTest, FollowsAFingerToItsEndsUnlessTouchIsOff) {
    touchDown({60, 100});
    // (60 - 20) / 160 is 25%. Later the finger leaves the slider, yet the value follows and stops
    // at 100.
    EXPECT_EQ(slider_->percent(), 25);
    touchMove({199, 10});
    touchUp();
    EXPECT_EQ(slider_->percent(), 100);

    slider_->setTouchEnabled(false);
    tap({60, 100});
    EXPECT_EQ(slider_->percent(), 100);
}

} // namespace
