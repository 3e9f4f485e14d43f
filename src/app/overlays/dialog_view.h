#pragma once

#include "engine/display/sprite.h"
#include "platform/dialogs.h"

namespace quorvel {

/// One dialog in the middle of a veil that takes every touch. It needs only the fonts.
class DialogView final : public Sprite {
public:
    using OnChoice = std::function<void(std::size_t choice)>;

    DialogView(const Dialog& dialog, const OnChoice& onChoice);

private:
    void addTitle(const std::string& title, bool isRuledOff);
    void addTables(const std::vector<Dialog::Table>& tables);
    void addChoices(const std::vector<Dialog::Choice>& choices, const OnChoice& onChoice);
    /// Centres a block under those before it.
    void stack(DisplayObject& block, double gapPoints);
    void frameAndCenter();

    Sprite& _panel = add<Sprite>();
    /// The width of the contents, and how far down they reach so far.
    double _width;
    double _bottom = 0;
};

}  // namespace quorvel
