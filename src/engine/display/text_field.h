#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/display/display_object.h"
#include "engine/display/text_layout.h"

namespace quorvel {

enum class Align { start, center, end };

struct TextStyle {
    std::string_view font = "OldSansBlack";
    /// The em, in pixels.
    double size = 12;
    Color color = WHITE;
    Align horizontal = Align::center;
    Align vertical = Align::center;
    /// A soft edge that keeps the text readable on any ground.
    bool outline = false;
    /// Lowers the size until the text fits the field's box.
    bool shrinkToFit = false;
    Color outlineColor = BLACK;
};

/// Text in a bitmap font. It takes no touches unless it is made touchable.
class TextField : public DisplayObject {
public:
    /// A side of the box that is 0 follows the text; with no width, lines break only at line feeds.
    TextField(std::string_view text, const TextStyle& style, Size box = {});
    ~TextField() override;

    /// Every text field there is, on show or not, in no particular order. It lets a look for writing skip
    /// the many pictures of a scene.
    template <class Visit>
    static void forEachExisting(Visit visit) {
        for (const TextField* field = _first; field; field = field->_next) visit(*field);
    }

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Sets a formatted text without allocating, for labels that change every second.
    template <class... Args>
    void format(fmt::format_string<Args...> pattern, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::format_to(std::back_inserter(buffer), pattern, std::forward<Args>(args)...);
        setText({buffer.data(), buffer.size()});
    }
    void setColor(Color color) { _style.color = color; }
    void setOutlineColor(Color color) { _style.outlineColor = color; }
    void setFontSize(double size);

    /// The part of the field's own space that the lines take.
    Rect textBounds() const;

    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect::at({}, box())); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void arrange();
    bool fits() const;
    Size box() const;
    void drawLetters(DrawList& list, const DrawState& state, bool outlines) const;

    std::string _text;
    TextStyle _style;
    Size _fixedBox;
    const BitmapFont& _font;
    TextLayout _layout;
    /// The style's size, or less after shrinking.
    double _size = 0;

    // A list through the fields themselves, so that joining and leaving it allocates nothing.
    static inline TextField* _first = nullptr;
    TextField* _previous = nullptr;
    TextField* _next = nullptr;
};

}  // namespace quorvel
