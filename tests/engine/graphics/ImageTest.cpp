/*
 * Covers images from encoding to display. Pictures are saved and loaded as PNG and JPEG, decoded
 * against a size limit, and finally handed in damaged form to the sprites, labels and particle
 * systems that load them. The last test uses the scene and surface of PixelTest to show that a
 * broken file leaves one log line and no pixels.
 */
#include "graphics/Image.h"

#include "core/Files.h"
#include "scene/Label.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Image, SurvivesBeingSavedAndLoaded) {
    const TempDir folder;
    const auto image = quadrants(64);
    // A translucent pixel reveals any detour through premultiplied colour: 10 * 40 / 255 rounds to
    // 2, which does not lead back to 10.
    image->setPixel(63, 63, {10, 20, 30, 40});
    ASSERT_TRUE(image->save(folder.path() + "a.png"));
    ASSERT_TRUE(image->save(folder.path() + "a.jpg"));

    EXPECT_TRUE(std::ranges::equal(Image::load(folder.path() + "a.png")->pixels(), image->pixels()));
    EXPECT_TRUE(Files::get().read(folder.path() + "a.jpg")->starts_with("\xff\xd8"));
    // JPEG is lossy, so one point well inside a quadrant is compared. EXPECT_PIXEL counts y from
    // the bottom, which puts 56 of 64 in the upper left.
    EXPECT_PIXEL(Image::load(folder.path() + "a.jpg"), 8, 56, kRed);

    const LogCapture log;
    EXPECT_FALSE(image->save(folder.path() + "nowhere/a.png"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("nowhere/a.png")));
}

TEST(Image, IsNotDecodedAboveTheSizeLimit) {
    for (const auto format : {Image::Format::Png, Image::Format::Jpeg}) {
        // One wide and one tall picture show that the limit holds for either side, and that a side
        // equal to it still passes.
        for (const Image& image : {Image(300, 20), Image(20, 300)}) {
            const std::string bytes = *image.encode(format);
            EXPECT_TRUE(Image::decode(bytes, 300));
            EXPECT_FALSE(Image::decode(bytes, 299));
        }
    }
}

using DamagedFile = PixelTest;

TEST_F(DamagedFile, IsLoggedOnceAndShowsNothing) {
    using Make = Node* (*)(const std::string&);
    // These lambdas capture nothing, so they convert to the plain function pointer Make and fit
    // into one table.
    const Make sprite = [](const std::string& file) -> Node* { return Sprite::create(file); };
    const Make label = [](const std::string& file) -> Node* { return Label::create("Hello", file, 90); };
    const Make particles = [](const std::string& file) -> Node* { return ParticleSystem::create(file); };
    // The green value wraps at 256 and makes noise that compresses badly, so each cut removes real
    // picture data. Red is 255 everywhere, so even a partly drawn picture would not count as
    // black.
    const auto noise = paintImage(64, 64, [](int x, int y) {
        return Color{255, std::uint8_t(x * x * y), 0};
    });
    package("spark.png", *noise);

    const std::tuple<std::string, std::string, Make> kinds[] = {
        {".png", *noise->encode(Image::Format::Png), sprite},
        {".jpg", *noise->encode(Image::Format::Jpeg), sprite},
        {".ttf", *Files::get().read(contentDir() + "system.ttf"), label},
        {".plist",
         "<plist><dict><key>texture</key><string>spark.png</string><key>burst</key><real>9</real></dict></"
         "plist>",
         particles},
    };
    for (const auto& [suffix, whole, make] : kinds) {
        const std::pair<std::string, std::string> damages[] = {
            {"empty", ""},
            {"garbage", std::string(500, '\xab')},
            {"header", whole.substr(0, 20)},
            {"half", whole.substr(0, whole.size() / 2)},
            {"most", whole.substr(0, whole.size() * 9 / 10)},
            {"missing", ""},
        };
        for (const auto& [damage, bytes] : damages) {
            const std::string name = damage + suffix;
            // For "missing" no file is written, so the name leads nowhere.
            if (damage != "missing")
                folder_.write(name, bytes);
            const LogCapture log;
            scene_->addChild(make(name));
            // Loading the same file again must not log again.
            scene_->addChild(make(name));
            EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(name)));
        }
    }
    runFrames(2);
    const auto image = shot();
    EXPECT_EQ(std::ranges::count(image->pixels(), kBlack), kSide * kSide);
}

} // namespace
