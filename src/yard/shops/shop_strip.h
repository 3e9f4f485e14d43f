#pragma once

#include "engine/controls/scroll_strip.h"
#include "widgets/button.h"

namespace quorvel {

class RailYard;

/// Closes what is open, hides the heads-up display and shows an empty strip across the dimmed screen.
ScrollStrip& openShopStrip(RailYard& yard, double gapInPoints);

/// One tile of such a strip, 200 by 300 points, on a dark ground.
class ShopTile : public Sprite {
public:
    explicit ShopTile(std::string_view tileName);

    /// The ground alone: a coin's clear margin may reach beyond it.
    Rect boundsUnder(const Transform& toSpace) const override;

protected:
    static constexpr Size SIZE{200, 300};

    /// A centred text whose top is `top` points down the tile.
    TextField& addLine(std::string_view text, double points, double top);
    Button& addButton(std::string_view caption, const Button::Look& look, double top);
    void addPrice(int coins, double middle);

    /// Calls back for a tap, but not for the end of a drag of the strip.
    static void onStripTap(DisplayObject& target, std::function<void()> action);
};

}  // namespace quorvel
