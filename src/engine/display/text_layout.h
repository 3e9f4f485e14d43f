#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap_font.h"

namespace quorvel {

/// A UTF-8 text broken into lines. Lengths are in ems, so one layout serves every size.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        /// From the start of its line.
        double x = 0;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        double width = 0;
    };

    /// Breaks at line feeds, and at blanks where a line would pass `maxWidth`. A word longer than that is
    /// cut.
    void arrange(const BitmapFont& font, std::string_view text, double maxWidth);

    Size size() const { return _size; }
    bool cutsAWord() const { return _cutsAWord; }
    std::span<const Line> lines() const { return _lines; }
    std::span<const Letter> lettersOf(const Line& line) const {
        return std::span(_letters).subspan(line.first, line.count);
    }

private:
    std::size_t placeLine(const BitmapFont& font, std::size_t first, double maxWidth);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    Size _size;
    bool _cutsAWord = false;
};

}  // namespace quorvel
