/*
 * Decodes UTF-8 into code points and sets them out in lines. arrange first turns the whole text
 * into letters, then calls placeLine again and again, handing it the index that the last call
 * returned, until that index passes the end. placeLine writes the x of the letters and appends one
 * line, from which arrange updates the size.
 */
#include "engine/display/text_layout.h"

#include <bit>
#include <optional>

namespace quorvel {
namespace {

constexpr char32_t UNREADABLE = U'?';

/// Takes one code point off the front of the text.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xC3 has two, so one more byte belongs to it.
    // A single one bit marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return UNREADABLE;

    // Keeps the bits after the length mark. For 0xC3 0xA9 that is 3, and then 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int next = 1; next < length; ++next) {
        // The byte that does not fit stays in the text and is decoded afresh as a lead.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return UNREADABLE;
        code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

void TextLayout::arrange(const BitmapFont& font, std::string_view text, double maxWidth) {
    _letters.clear();
    _lines.clear();
    _cutsAWord = false;
    _size = {};
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (code != U'\r') _letters.push_back({code == U'\n' || font.has(code) ? code : UNREADABLE});
    }
    // The `<=` gives an empty text one empty line, and adds one after a closing line feed.
    for (std::size_t first = 0; first <= _letters.size();) {
        first = placeLine(font, first, maxWidth);
        _size.width = std::max(_size.width, _lines.back().width);
        _size.height += font.lineHeight();
    }
}

// Returns where the next line starts.
std::size_t TextLayout::placeLine(const BitmapFont& font, std::size_t first, double maxWidth) {
    std::optional<Line> upToLastBlank;
    double pen = 0;
    std::size_t index = first;
    for (; index < _letters.size() && _letters[index].code != U'\n'; ++index) {
        Letter& letter = _letters[index];
        // Noted before the blank is added, so a line broken here does not count it in its width.
        if (letter.code == U' ') upToLastBlank = Line{first, index - first, pen};
        letter.x = pen + (index > first ? font.kerning(_letters[index - 1].code, letter.code) : 0);
        const double end = letter.x + font.advance(letter.code);
        // A blank may overhang, and the first letter is placed however narrow the line, so each
        // call moves on. Letters carried over get a new x from the next call.
        if (end > maxWidth && letter.code != U' ' && index > first) {
            _cutsAWord = _cutsAWord || !upToLastBlank;
            _lines.push_back(upToLastBlank.value_or(Line{first, index - first, pen}));
            return first + _lines.back().count + (upToLastBlank ? 1 : 0);
        }
        pen = end;
    }
    _lines.push_back({first, index - first, pen});
    return index + 1;
}

}  // namespace quorvel
