// A TrueType font, which measures and draws lines of text.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

#include <memory>
#include <string_view>

namespace engine {

class Image;

/// Measures are in ems and unhinted, so that text is laid out the same at every size and screen scale.
class Font final : public Ref {
public:
    /// Each file is read once. Null, and reported as bad, when it is missing or damaged.
    static Font* load(std::string_view file);
    explicit Font(std::string bytes);
    ~Font() override;

    float lineHeight() const;
    /// From the top of a line down to its baseline.
    float ascent() const;
    float widthOf(std::u32string_view line) const;

    /// Raises the image's alpha where the text covers it. `pen` is the baseline's left end, in pixels from
    /// the upper left.
    void draw(std::u32string_view line, float pixelsPerEm, Vec2 pen, Image& image) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

} // namespace engine
