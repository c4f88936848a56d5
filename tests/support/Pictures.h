// Tools for tests that look at pixels.
#pragma once

#include "graphics/Image.h"
#include "graphics/OffscreenSurface.h"
#include "support/Support.h"

#include <gmock/gmock.h>

namespace engine {
class Sprite;

void PrintTo(const Color& color, std::ostream* out);
} // namespace engine

namespace support {

inline constexpr engine::Color kRed{255, 0, 0, 255};
inline constexpr engine::Color kGreen{0, 255, 0, 255};
inline constexpr engine::Color kBlue{0, 0, 255, 255};

/// Matches a colour whose channels are each within 2 of the expected ones.
testing::Matcher<engine::Color> IsColor(engine::Color expected);

/// An image whose pixels are given by column and row, from the upper left.
engine::RefPtr<engine::Image> paintImage(int width, int height,
                                         const std::function<engine::Color(int column, int row)>& colorAt);
/// Red and green above, blue and white below, so that any flip or turn shows.
engine::RefPtr<engine::Image> quadrants(int side);
/// A sprite of one colour that covers the rectangle.
engine::Sprite* solidSprite(engine::Color color, const engine::Rect& place);

/// A running empty scene on a real GL surface, and a scratch folder as the package.
class PixelTest : public testing::Test {
protected:
    static constexpr int kSide = 200;

    PixelTest();
    ~PixelTest() override;

    /// Puts the image into the package and returns its name.
    std::string package(const std::string& name, const engine::Image& image) const;
    /// Draws a frame and reads it.
    engine::RefPtr<engine::Image> shot() const;

    TempDir folder_;
    engine::OffscreenSurface surface_{kSide, kSide};
    engine::Scene* scene_ = runEmptyScene();
};

} // namespace support

/// Expects a colour at a point of an image, measured from its lower left.
#define EXPECT_PIXEL(image, x, y, ...)                                                                       \
    EXPECT_THAT((image)->colorAt({(x) + 0.25f, (y) + 0.25f}), support::IsColor(__VA_ARGS__))
