// TrueType text in the node's colour, anchored at its middle and sharp at any scale.
#pragma once

#include "scene/Node.h"

namespace engine {

class Font;
class Texture;

class Label final : public Node {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Centre, Bottom };

    /// The font that the package provides for text that asks for none.
    static constexpr std::string_view kSystemFont = "system.ttf";

    /// The text is UTF-8 and the size the em in points. With a font that does not load, nothing shows.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize);
    Label(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Fixes the content size, and wraps lines at its width. A side of 0 fits the text, as both do at first.
    void setDimensions(Size size);
    /// Left and top at first.
    void setAlignment(Align horizontal, VerticalAlign vertical);
    /// Short for setting the dimensions and centring both ways.
    void centreIn(Size size);

    /// The text as it is broken into lines.
    const std::vector<std::u32string>& lines() const { return lines_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut();
    void rasterise(float pixelsPerPoint);

    std::string text_;
    RefPtr<Font> font_;
    float fontSize_;
    Size dimensions_;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    std::vector<std::u32string> lines_;
    Size textSize_;
    RefPtr<Texture> texture_;
    Vec2 textureOrigin_;
};

} // namespace engine
