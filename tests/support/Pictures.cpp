/*
 * Makes small test images, puts them into a scratch package and reads back what the director
 * draws, so that tests can compare single pixels. PixelTest ties these together: package writes an
 * image to the folder where the game looks for files, and shot draws the scene and returns the
 * surface's pixels.
 */
#include "support/Pictures.h"

#include "core/Files.h"
#include "graphics/Texture.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace engine;

// It stands in the namespace of Color because the test library finds a printer by its argument's
// namespace.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace support {
namespace {

MATCHER_P(IsNearly, expected, "") {
    // Taking the channels as int keeps the difference signed: against 255, 253 still matches and
    // 252 does not.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
           near(arg.a, expected.a);
}

} // namespace

testing::Matcher<Color> IsColor(Color expected) {
    return IsNearly(expected);
}

RefPtr<Image> paintImage(int width, int height, const std::function<Color(int, int)>& colorAt) {
    auto image = makeRef<Image>(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image->setPixel(column, row, colorAt(column, row));
    return image;
}

RefPtr<Image> quadrants(int side) {
    constexpr Color kColors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    // Doubling before the integer division picks the half: with a side of 40, column 19 gives 38 /
    // 40 = 0 and column 20 gives 40 / 40 = 1.
    return paintImage(side, side,
                      [&](int column, int row) { return kColors[2 * row / side][2 * column / side]; });
}

Sprite* solidSprite(Color color, const Rect& place) {
    Sprite* sprite = Sprite::create(Texture::create(Image(place.size.width, place.size.height, color)).get());
    sprite->setPosition(place.centre());
    return sprite;
}

PixelTest::PixelTest() {
    // The surface and the running scene are members and already exist when this body begins.
    Files::get().setPackageRoot(folder_.path());
    Files::get().setWritablePath(folder_.path());
}

PixelTest::~PixelTest() {
    // This runs before the members are destroyed, so the scene ends while its GL surface is still
    // there.
    Director::get().shutDown();
}

std::string PixelTest::package(const std::string& name, const Image& image) const {
    folder_.write(name,
                  image.encode(name.ends_with(".jpg") ? Image::Format::Jpeg : Image::Format::Png).value());
    return name;
}

RefPtr<Image> PixelTest::shot() const {
    Director::get().draw();
    return surface_.read();
}

} // namespace support
