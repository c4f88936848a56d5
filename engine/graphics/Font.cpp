/*
 * Loads TrueType fonts through FreeType, measures lines in ems and draws them into an image's
 * alpha. Measuring and drawing share one walk over the line in unscaled font units, so widths
 * agree with where glyphs land. Drawing then scales each position to pixels, renders the glyph
 * there and merges its coverage into the image. Loaded fonts stay in a process-wide cache under
 * their file names.
 */
#include "graphics/Font.h"

#include "core/Files.h"
#include "core/Singleton.h"
#include "graphics/Bytes.h"
#include "graphics/Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

struct Library {
    Library() { FT_Init_FreeType(&handle); }

    FT_Library handle = nullptr;
    RefMap<Font> fonts;
};

/// Calls `visit(glyph, ems from the line's start)` for each character, and returns the line's width.
template <class Visit>
float forEachGlyph(FT_Face face, std::u32string_view line, Visit visit) {
    const float unitsPerEm = face->units_per_EM;
    // Counted in whole font units, so no rounding builds up along the line. At 2048 units per em,
    // an advance of 1024 puts the next glyph at 0.5 ems, before kerning.
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (const char32_t character : line) {
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        FT_Vector kerning{};
        // Kerning belongs to a pair of glyphs, so it moves the pen before this glyph is placed.
        // The first character is paired with glyph 0.
        FT_Get_Kerning(face, std::exchange(previous, glyph), glyph, FT_KERNING_UNSCALED, &kerning);
        pen += kerning.x;
        visit(glyph, pen / unitsPerEm);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM, &advance);
        pen += advance;
    }
    return pen / unitsPerEm;
}

/// FreeType opens a file that is cut short, and quietly goes without the tables at its end.
bool hasAllTables(std::string_view file) {
    constexpr std::size_t kHeaderBytes = 12;
    constexpr std::size_t kEntryBytes = 16;
    for (std::size_t table = 0; table < bigEndian(file, 4, 2); ++table) {
        const std::size_t entry = kHeaderBytes + table * kEntryBytes;
        const std::size_t offset = bigEndian(file, entry + 8, 4);
        // In a file of 1000 bytes, a table at 900 with a length of 200 would end at 1100, so the
        // file has been cut short.
        if (offset + bigEndian(file, entry + 12, 4) > file.size())
            return false;
    }
    return true;
}

void stamp(const FT_Bitmap& bitmap, int left, int top, Image& image) {
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            // Glyphs may reach past the image's edge; those pixels are dropped.
            if (!image.contains(left + x, top + y))
                continue;
            std::uint8_t& alpha = image.row(top + y)[left + x].a;
            // Boxes of neighbouring glyphs can overlap. Keeping the larger coverage stops the
            // empty corner of one from erasing the other.
            alpha = std::max(alpha, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
}

} // namespace

struct Font::Face {
    // FreeType does not copy a font opened from memory, so the bytes must stay in place for as
    // long as the handle is open.
    std::string bytes;
    FT_Face handle = nullptr;

    bool isUsable() const { return handle && FT_IS_SCALABLE(handle) && hasAllTables(bytes); }
};

Font* Font::load(std::string_view file) {
    auto& fonts = immortal<Library>().fonts;
    if (const auto found = fonts.find(file); found != fonts.end())
        return found->second;
    auto bytes = Files::get().read(file);
    if (!bytes)
        return nullptr;
    const auto font = makeRef<Font>(std::move(*bytes));
    // Only a usable font enters the cache; after a failure the next load reads the file again.
    if (font->face_->isUsable())
        return fonts.emplace(file, font).first->second;
    Files::get().reportBad(file, "not a whole TrueType font");
    return nullptr;
}

Font::Font(std::string bytes) : face_(std::make_unique<Face>(Face{std::move(bytes)})) {
    FT_New_Memory_Face(immortal<Library>().handle, reinterpret_cast<const FT_Byte*>(face_->bytes.data()),
                       static_cast<FT_Long>(face_->bytes.size()), 0, &face_->handle);
}

Font::~Font() {
    FT_Done_Face(face_->handle);
}

float Font::lineHeight() const {
    return static_cast<float>(face_->handle->height) / face_->handle->units_per_EM;
}

float Font::ascent() const {
    return static_cast<float>(face_->handle->ascender) / face_->handle->units_per_EM;
}

float Font::widthOf(std::u32string_view line) const {
    return forEachGlyph(face_->handle, line, [](FT_UInt, float) {});
}

void Font::draw(std::u32string_view line, float pixelsPerEm, Vec2 pen, Image& image) const {
    FT_Face face = face_->handle;
    // At 72 dots per inch a point is a pixel, so 20 pixels per em are passed as 1280.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kSubpixels), 72, 72) != 0)
        return;
    const int baseline = static_cast<int>(std::lround(pen.y));
    forEachGlyph(face, line, [&](FT_UInt glyph, float ems) {
        // The baseline snaps to a whole pixel, but x keeps sixty-fourths so that spacing stays
        // even. With pen.x 10 and 0.5 ems at 20 pixels per em, the shift is 20 pixels, or 1280.
        FT_Vector shift{std::lround((pen.x + ems * pixelsPerEm) * kSubpixels), 0};
        FT_Set_Transform(face, nullptr, &shift);
        // The shift moves outlines only, so embedded bitmaps are turned off. bitmap_left then
        // already includes the pen's x, while bitmap_top counts up from the baseline and is
        // subtracted because image rows run down.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            stamp(face->glyph->bitmap, face->glyph->bitmap_left, baseline - face->glyph->bitmap_top, image);
    });
}

} // namespace engine
