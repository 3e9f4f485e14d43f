#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace quorvel {

/// A typeface drawn beforehand at a ladder of sizes. Its metrics are in ems.
class BitmapFont {
public:
    struct Shape {
        /// In the font's page.
        Rect source;
        /// From the pen on the baseline, in pixels of the strike.
        Point offset;
    };
    struct Glyph {
        Shape fill;
        Shape outline;
    };
    /// The glyphs at one size.
    struct Strike {
        double size = 0;
        std::unordered_map<char32_t, Glyph> glyphs;

        Shape shapeOf(char32_t code, bool outline) const;
    };

    /// A font without glyphs, which draws nothing.
    BitmapFont() = default;
    /// Reads a descriptor of the font maker. Throws AssetError.
    explicit BitmapFont(const std::filesystem::path& descriptor);

    double lineHeight() const { return _lineHeight; }
    double ascent() const { return _ascent; }
    bool has(char32_t code) const { return _advances.contains(code); }
    double advance(char32_t code) const;
    double kerning(char32_t left, char32_t right) const;

    /// The smallest strike that need not be enlarged for an em of this many pixels, else the largest.
    const Strike* strikeFor(double pixels) const;
    TexturePage& page() const { return *_page; }

private:
    std::shared_ptr<TexturePage> _page;
    double _lineHeight = 1;
    double _ascent = 1;
    std::unordered_map<char32_t, double> _advances;
    std::map<std::pair<char32_t, char32_t>, double> _kerning;
    std::vector<Strike> _strikes;
};

}  // namespace quorvel
