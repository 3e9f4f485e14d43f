#pragma once

#include <filesystem>
#include <memory>

#include "sheet/pixmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace quorvel {

inline constexpr Texel CLEAR_WHITE{255, 255, 255, 0};

/// A white shape, and the offset of its top left corner from the pen on the baseline.
struct GlyphShape {
    Pixmap pixels;
    int left = 0;
    int top = 0;
};

/// A TrueType font. Its measures are in ems and free of hinting, so text wraps alike at every size.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    /// From the top of a line to its baseline, such that capitals stand in the middle of the line.
    double ascent();
    double lineHeight() const;
    double advance(char32_t character);
    double kerning(char32_t left, char32_t right) const;

    /// Hinted in height only, which sharpens the glyph without changing its width.
    GlyphShape draw(char32_t character, int size);

private:
    unsigned glyphIndex(char32_t character) const;
    double inEms(long fontUnits) const;

    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
};

}  // namespace quorvel
