/*
 * Lays out text in a bitmap font and draws it letter by letter. A change of text or size goes
 * through `arrange`, which settles `_size` and `_layout`; measuring and drawing only read them.
 * The layout counts in ems, so its lengths are multiplied by `_size` to reach the field's own
 * space. Every field also links itself into a static list for as long as it exists.
 */
#include "engine/display/text_field.h"

#include <limits>

#include "engine/runtime.h"

namespace quorvel {
namespace {

constexpr double SMALLEST_SIZE = 7;

// With 100 of space and 60 of text, `room` is 40: the offset is 0 at the start, 20 in the center
// and 40 at the end.
double offsetFor(Align align, double room) {
    if (align == Align::start) return 0;
    return align == Align::center ? room / 2 : room;
}

}  // namespace

TextField::TextField(std::string_view text, const TextStyle& style, Size box)
    : _text(text), _style(style), _fixedBox(box), _font(Runtime::getInstance().fonts().get(style.font)) {
    touchable = false;
    arrange();
    _next = _first;
    if (_next) _next->_previous = this;
    _first = this;
}

TextField::~TextField() {
    (_previous ? _previous->_next : _first) = _next;
    if (_next) _next->_previous = _previous;
}

void TextField::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    arrange();
}

void TextField::setFontSize(double size) {
    if (size == _style.size) return;
    _style.size = size;
    arrange();
}

Rect TextField::textBounds() const {
    const Size room = box();
    const Size used{_layout.size().width * _size, _layout.size().height * _size};
    return Rect::at({offsetFor(_style.horizontal, room.width - used.width),
                     offsetFor(_style.vertical, room.height - used.height)},
                    used);
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    if (_text.empty() ||
        !state.transform.apply(textBounds().grown(_size)).intersects(list.visibleArea(state)))
        return;
    // Outlines go first for the whole text, so that none covers a neighbouring letter.
    if (_style.outline) drawLetters(list, state, true);
    drawLetters(list, state, false);
}

void TextField::arrange() {
    // Shrinking steps down to whole sizes, from 12.5 to 12 and then 11, and lays the text out
    // again each time because its line breaks may change. It stops at `SMALLEST_SIZE` even if the
    // text still does not fit.
    for (_size = _style.size;; _size = std::ceil(_size) - 1) {
        const bool wraps = _fixedBox.width > 0;
        _layout.arrange(_font, _text,
                        wraps ? _fixedBox.width / _size : std::numeric_limits<double>::infinity());
        if (!_style.shrinkToFit || fits() || _size <= SMALLEST_SIZE) return;
    }
}

bool TextField::fits() const {
    // Lines already wrap to the width, so only a cut word or too much height counts as not
    // fitting.
    return !_layout.cutsAWord() && _layout.size().height * _size <= box().height;
}

Size TextField::box() const {
    return {_fixedBox.width > 0 ? _fixedBox.width : _layout.size().width * _size,
            _fixedBox.height > 0 ? _fixedBox.height : _layout.size().height * _size};
}

void TextField::drawLetters(DrawList& list, const DrawState& state, bool outlines) const {
    const Transform& toScreen = state.transform;
    const double em = _size * toScreen.scale();
    const BitmapFont::Strike* strike = _font.strikeFor(em);
    if (!strike) return;

    // Upright text is put on whole pixels, line by line and then letter by letter, so it stays crisp and its
    // letters keep together while it moves.
    const bool isUpright = toScreen.b == 0 && toScreen.c == 0;
    // Converts the strike's pixels to the field's units: at size 12 a strike of 48 gives 0.25.
    const double texel = _size / strike->size;
    DrawState letterState = state;
    // The outline shows through fading letters and would turn them grey, so it fades faster.
    if (outlines) letterState.alpha *= state.alpha * state.alpha;
    Point baseline{0, textBounds().y + _font.ascent() * _size};
    for (const TextLayout::Line& line : _layout.lines()) {
        baseline.x = offsetFor(_style.horizontal, box().width - line.width * _size);
        const Point origin = toScreen.apply(baseline);
        for (const TextLayout::Letter& letter : _layout.lettersOf(line)) {
            const BitmapFont::Shape shape = strike->shapeOf(letter.code, outlines);
            if (shape.source.isEmpty()) continue;
            const Point along{toScreen.a * letter.x * _size, toScreen.b * letter.x * _size};
            // Rounding the two parts apart gives each letter a fixed distance from its line's
            // start: 10.4 and 5.3 give 10 + 5 = 15, where the rounded sum would be 16.
            const Point pen = isUpright ? rounded(origin) + rounded(along) : origin + along;
            letterState.transform.tx = pen.x;
            letterState.transform.ty = pen.y;
            const Rect place =
                Rect::at(shape.offset * texel, {shape.source.width * texel, shape.source.height * texel});
            list.addQuad(letterState, _font.page(), shape.source, place,
                         outlines ? _style.outlineColor : _style.color);
        }
        baseline.y += _font.lineHeight() * _size;
    }
}

}  // namespace quorvel
