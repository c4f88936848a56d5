/*
 * Breaks text into lines, draws them into a white texture and places that texture in the node's
 * content box. A new text or new dimensions lay the lines out at once but only drop the texture:
 * the next draw makes it again, because the right density depends on the world transform. Line
 * breaks do not depend on alignment, so changing that drops the texture alone. A font that failed
 * to load leaves the list of lines empty, and draw then stops before it needs the font.
 */
#include "scene/Label.h"

#include "graphics/Font.h"
#include "graphics/Image.h"
#include "graphics/Renderer.h"
#include "graphics/Texture.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Room round the lines for glyphs that reach beyond them.
constexpr float kMarginEms = 0.25f;
/// An enlarged label is drawn from finer text, in whole steps and up to this scale.
constexpr float kLargestSharpScale = 4;
/// A bounce of the scale that is no larger than this does not have the text drawn anew.
constexpr float kScaleSlack = 0.25f;

// The number of leading 1 bits tells a continuation byte (one) from a byte that starts a
// character. 0xC3 0xA9 begins as 3 and becomes 3 << 6 | 0x29, which is 0xE9.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char each : text) {
        const auto byte = static_cast<std::uint8_t>(each);
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3f);
        else
            characters.push_back(byte & 0x7f >> leadingOnes);
    }
    return characters;
}

/// How much of `paragraph` goes on its first line: whole words where one fits, and always a character.
std::size_t firstLineLength(const Font& font, std::u32string_view paragraph, float widthInEms) {
    // Starting at 1 makes breakIntoLines move on even when the width holds no character at all.
    std::size_t fitting = 1;
    while (fitting < paragraph.size() && font.widthOf(paragraph.substr(0, fitting + 1)) <= widthInEms)
        ++fitting;
    // The search includes the character just past the fit, so a word that ends there stays whole:
    // "ab cd ef" gives 5 with room for 5 characters, and 2 with room for 4. A space at index 0
    // would leave the line empty.
    const std::size_t space = paragraph.rfind(U' ', fitting);
    return fitting < paragraph.size() && space != std::u32string_view::npos && space > 0 ? space : fitting;
}

std::vector<std::u32string> breakIntoLines(const Font& font, std::u32string_view text, float widthInEms) {
    std::vector<std::u32string> lines;
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const bool wraps = widthInEms > 0 && !paragraph.empty();
        text.remove_prefix(
            lines
                .emplace_back(wraps ? paragraph.substr(0, firstLineLength(font, paragraph, widthInEms))
                                    : paragraph)
                .size());
        // Spaces at a break go to neither line. The search gives npos when nothing else is left,
        // hence the min.
        text.remove_prefix(std::min(text.find_first_not_of(U' '), text.size()));
        // Only one newline goes, so a blank line survives: "a\n\nb" becomes "a", "" and "b".
        if (text.starts_with(U'\n'))
            text.remove_prefix(1);
    }
    return lines;
}

/// The share of the spare room that goes before the text: 0, a half or 1.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Relies on both enums listing their values from left or top to right or bottom.
    return static_cast<int>(alignment) / 2.f;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return makeForFrame<Label>(text, fontFile, fontSize);
}

Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : text_(text), font_(Font::load(fontFile)), fontSize_(fontSize) {
    setAnchor(kAnchorMiddle);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setDimensions(Size size) {
    dimensions_ = size;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
    texture_ = nullptr;
}

void Label::centreIn(Size size) {
    setDimensions(size);
    setAlignment(Align::Centre, VerticalAlign::Centre);
}

void Label::layOut() {
    texture_ = nullptr;
    // Widths are measured in ems here: 200 points at a font size of 20 wrap at 10.
    if (font_)
        lines_ = breakIntoLines(*font_, decodeUtf8(text_), dimensions_.width / fontSize_);
    textSize_ = {};
    for (const auto& line : lines_) {
        textSize_.width = std::max(textSize_.width, font_->widthOf(line) * fontSize_);
        textSize_.height += font_->lineHeight() * fontSize_;
    }
    setContentSize({dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                    dimensions_.height > 0 ? dimensions_.height : textSize_.height});
}

void Label::rasterise(float pixelsPerPoint) {
    const float margin = kMarginEms * fontSize_;
    const auto pixels = [&](float points) {
        return static_cast<int>(std::ceil((points + 2 * margin) * pixelsPerPoint));
    };
    // The pixels are white so that the colour given in draw can tint them.
    Image image(pixels(textSize_.width), pixels(textSize_.height), {255, 255, 255, 0});

    float baseline = margin + font_->ascent() * fontSize_;
    for (const auto& line : lines_) {
        // Aligns the line within the widest one; textureOrigin_ then aligns that whole block in
        // the box by the same share.
        const float indent = (textSize_.width - font_->widthOf(line) * fontSize_) * shareBefore(align_);
        font_->draw(line, fontSize_ * pixelsPerPoint, Vec2{margin + indent, baseline} * pixelsPerPoint,
                    image);
        baseline += font_->lineHeight() * fontSize_;
    }
    texture_ = makeRef<Texture>(image.width(), image.height(), pixelsPerPoint);
    texture_->update(image);

    const Size box = contentSize();
    // The node's y axis points up: text 40 high, centred in a box of 100, has its top at 100 - 60
    // / 2 = 70. Text taller than the box sticks out evenly.
    const float top = box.height - (box.height - textSize_.height) * shareBefore(verticalAlign_);
    textureOrigin_ = {(box.width - textSize_.width) * shareBefore(align_) - margin,
                      top + margin - texture_->size().height};
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (lines_.empty())
        return;
    const float scale = Vec2{toWorld.a, toWorld.b}.length();
    // A scale of 1.2 still gives 1, 1.3 gives 2 and 10 gives 4.
    const float density =
        renderer.pixelsPerPoint() * std::clamp(std::ceil(scale - kScaleSlack), 1.f, kLargestSharpScale);
    if (!texture_ || texture_->pixelsPerPoint() != density)
        rasterise(density);

    // Text that straddles pixels is blurred.
    const Vec2 corner = toWorld * textureOrigin_;
    // The shift is applied after toWorld, so it moves the text by a fraction of a pixel and leaves
    // its scale and rotation alone.
    const Affine snapped = Affine::translation(renderer.snapToPixel(corner) - corner) * toWorld;
    renderer.drawRect({.texture = texture_, .globalZ = globalZ()}, snapped,
                      {textureOrigin_, texture_->size()}, displayedColor());
}

} // namespace engine
