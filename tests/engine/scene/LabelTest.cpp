/*
 * Checks line breaking, alignment and sharpness of labels. Breaking is read from the label's lines
 * and size, while the other two are measured on pixels of a rendered picture.
 */
#include "scene/Label.h"

#include "core/Files.h"
#include "core/Screen.h"
#include "graphics/Pixels.h"
#include "scene/Scene.h"
#include "support/Pictures.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class Labels : public PixelTest {
protected:
    Labels() { Files::get().setPackageRoot(contentDir()); }

    Label* addLabel(std::string_view text, float size) {
        Label* label = Label::create(text, Label::kSystemFont, size);
        label->setPosition(Screen::get().visibleSize().centre());
        scene_->addChild(label);
        return label;
    }

    // Finds the bounds of pixels with red above 128. Picture rows run downwards and screen y
    // upwards, so row 0 becomes y = kSide - 1. Without ink the result is an empty rectangle.
    Rect inkOnScreen() const {
        const auto image = shot();
        std::optional<Rect> ink;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column)
                if (image->pixel(column, row).r > 128)
                    include(ink, Rect(column, kSide - 1 - row, 1, 1));
        return ink.value_or(Rect{});
    }
};

TEST_F(Labels, BreakAtNewlinesThenBetweenWordsThenInsideThem) {
    Label* label = addLabel("café café café\n\nooooooooooooooooooo", 20);
    EXPECT_EQ(label->lines().size(), 3U);
    const float lineHeight = label->contentSize().height / 3;

    // A second label measures two words; one point more leaves no room for a third. The lines
    // become two words, one word, the empty line, and at least two pieces of the long word: five
    // or more.
    label->setDimensions({addLabel("café café", 20)->contentSize().width + 1, 0});
    ASSERT_GE(label->lines().size(), 5U);
    EXPECT_THAT(std::span(label->lines()).first(3), ElementsAre(U"café café", U"café", U""));
    EXPECT_NEAR(label->contentSize().height, lineHeight * label->lines().size(), 0.01f);
}

TEST_F(Labels, AlignInsideTheirDimensions) {
    Label* label = addLabel("H", 30);
    // The box is centred on (100, 100), so it spans 10 to 190 both ways; the corner rectangles
    // below lie against those edges.
    label->centreIn({180, 180});
    EXPECT_LT(inkOnScreen().centre().distanceTo({100, 100}), 3);
    label->setAlignment(Label::Align::Left, Label::VerticalAlign::Top);
    EXPECT_TRUE(Rect(10, 150, 30, 40).contains(inkOnScreen()));
    label->setAlignment(Label::Align::Right, Label::VerticalAlign::Bottom);
    EXPECT_TRUE(Rect(160, 10, 30, 40).contains(inkOnScreen()));
    label->setText("");
    EXPECT_EQ(inkOnScreen(), Rect{});
}

TEST_F(Labels, AreAsSharpOnAnEnlargedScreenAsLargerText) {
    // Counts pixels between dark and bright, which are found along blurred glyph edges.
    const auto blurredPixels = [&] {
        const auto image = shot();
        return std::ranges::count_if(image->pixels(),
                                     [](Color pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    addLabel("Ho", 100);
    const auto native = blurredPixels();
    ASSERT_GT(native, 0);

    scene_->removeAllChildren();
    // 80 points now fill the 200 that were visible before, so size 40 is drawn as large as size
    // 100: 40 * 200 / 80. Stretching a small glyph picture would widen its edges and raise the
    // count.
    Screen::get().setVisibleSize({80, 80});
    addLabel("Ho", 40);
    EXPECT_LT(blurredPixels(), native * 1.3);
}

} // namespace
