#pragma once

#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// The game's text button. Callers act on `onTap`, or on `onClick` to have the usual sound first.
class Button : public Sprite {
public:
    struct Look {
        /// 40 points high instead of 50.
        bool isSmall = false;
        bool isGreen = false;
        /// Carries the corner badge.
        bool isNew = false;
    };
    static const Look LARGE;
    static const Look LARGE_GREEN;
    static const Look SMALL;
    static const Look SMALL_GREEN;

    explicit Button(std::string_view text, const Look& look = LARGE);

    const std::string& text() const { return _caption->text(); }
    void setText(std::string_view text) { _caption->setText(text); }

    Button& onClick(std::function<void()> action);

private:
    TextField* _caption;
};

inline constexpr Button::Look Button::LARGE{};
inline constexpr Button::Look Button::LARGE_GREEN{.isGreen = true};
inline constexpr Button::Look Button::SMALL{.isSmall = true};
inline constexpr Button::Look Button::SMALL_GREEN{.isSmall = true, .isGreen = true};

/// Gives anything else a button's click and action.
void onClick(DisplayObject& object, std::function<void()> action);

}  // namespace quorvel
