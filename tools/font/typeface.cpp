/*
 * Wraps a FreeType face. Measures are read unscaled in font units and turned into ems, while
 * drawing sets a pixel size and renders. Both load into the face's single glyph slot, so each
 * result is copied out before the next load. Any FreeType error or absent character throws.
 */
#include "font/typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>

#include <cmath>
#include <stdexcept>

namespace quorvel {
namespace {

/// Finer measures would only lengthen the font's file.
constexpr double STEPS_PER_EM = 10000;

void check(FT_Error error, std::string_view action) {
    if (error) throw std::runtime_error(fmt::format("cannot {} (FreeType error {})", action, error));
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "start");
    _library.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, file.c_str(), 0, &face), "read " + file.string());
    // Declared after the library, the face is released before it, as FreeType requires.
    _face.reset(face, FT_Done_Face);
}

double Typeface::ascent() {
    check(FT_Load_Glyph(_face.get(), glyphIndex(U'P'), FT_LOAD_NO_SCALE), "measure a capital");
    // Half the line height plus half the capital's height: with 1200 and 700 units the baseline is
    // at 950, leaving 250 above the capital and 250 below.
    return inEms((_face->height + _face->glyph->metrics.horiBearingY) / 2);
}

double Typeface::lineHeight() const {
    return inEms(_face->height);
}

double Typeface::advance(char32_t character) {
    check(FT_Load_Glyph(_face.get(), glyphIndex(character), FT_LOAD_NO_SCALE), "measure a glyph");
    return inEms(_face->glyph->advance.x);
}

double Typeface::kerning(char32_t left, char32_t right) const {
    FT_Vector shift{};
    check(FT_Get_Kerning(_face.get(), glyphIndex(left), glyphIndex(right), FT_KERNING_UNSCALED, &shift),
          "kern");
    return inEms(shift.x);
}

GlyphShape Typeface::draw(char32_t character, int size) {
    // A width of 0 means the same as the height.
    check(FT_Set_Pixel_Sizes(_face.get(), 0, size), "set the size");
    check(FT_Load_Glyph(_face.get(), glyphIndex(character),
                        FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP),
          "draw a glyph");
    const FT_Bitmap& coverage = _face->glyph->bitmap;
    Pixmap pixels(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), CLEAR_WHITE);
    for (int y = 0; y < pixels.height(); ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width.
        for (int x = 0; x < pixels.width(); ++x)
            pixels.at(x, y).alpha = coverage.buffer[y * coverage.pitch + x];
    }
    // FreeType counts the top upwards from the baseline and GlyphShape downwards, so 12 becomes
    // -12.
    return {std::move(pixels), _face->glyph->bitmap_left, -_face->glyph->bitmap_top};
}

unsigned Typeface::glyphIndex(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(_face.get(), character);
    // Index 0 is the font's placeholder for absent characters, which must not slip into a page.
    if (index == 0) {
        throw std::runtime_error(
            fmt::format("{} lacks U+{:04X}", _face->family_name, static_cast<unsigned>(character)));
    }
    return index;
}

double Typeface::inEms(long fontUnits) const {
    // Keeps four decimals: 1434 of 2048 units give 0.7002.
    return std::round(static_cast<double>(fontUnits) * STEPS_PER_EM / _face->units_per_EM) / STEPS_PER_EM;
}

}  // namespace quorvel
