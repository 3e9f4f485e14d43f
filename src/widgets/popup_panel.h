#pragma once

#include <optional>

#include "widgets/button.h"

namespace quorvel {

struct PopupButton {
    std::string caption;
    std::function<void()> action;
    Button::Look look = Button::SMALL;
    /// Off for a button whose action has a sound of its own.
    bool clicks = true;
};

/// What a popup says and offers. Whatever is empty is left out.
struct Popup {
    /// On a ribbon over the panel's top edge.
    std::string ribbon;
    /// At the top of the panel.
    std::string title;
    /// In the room that the title and the buttons leave.
    std::string body;
    double bodyPoints = 22;
    /// In the same room, with a coin beside it.
    std::optional<int> price;
    /// One in the middle, or two side by side.
    std::vector<PopupButton> buttons;
    /// In points.
    double width = 350;
};

/// The standard panel, centred on the screen. Its own space is the screen's, so a popup with more to show
/// adds it as children placed from `frame()` or `room()`.
class PopupPanel : public Sprite {
public:
    explicit PopupPanel(const Popup& popup);

    Rect frame() const { return _frame; }
    /// What is left between the title and the buttons.
    Rect room() const { return _room; }
    Button& button(std::size_t index) const { return *_buttons.at(index); }

private:
    void addRibbon(std::string_view text);
    void addTitle(std::string_view text);
    void addButtons(const std::vector<PopupButton>& buttons);

    Rect _frame;
    Rect _room;
    std::vector<Button*> _buttons;
};

/// An amount in en-US grouping with a coin after it. Its origin is the middle of the two.
class PriceTag : public Sprite {
public:
    PriceTag(int coins, double points);
};

}  // namespace quorvel
