/*
 * Supplies what the shops have in common: an empty scrolling strip over a dimmed screen, and a
 * base for its tiles. openShopStrip() clears the screen of other popups and returns the strip for
 * the caller to fill. The tile helpers take sizes and heights in points and do the scaling
 * themselves, so callers pass unscaled numbers.
 */
#include "yard/shops/shop_strip.h"

#include "widgets/layout.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double STRIP_HEIGHT = 350;
constexpr double STRIP_PADDING = 10;
constexpr double TILE_SHADE = 0.3;
constexpr double TEXT_MARGIN = 6;
constexpr double LONGEST_TAP = 100;

}  // namespace

ScrollStrip& openShopStrip(RailYard& yard, double gapInPoints) {
    yard.closePopup();
    yard.hideHud();
    yard.popups.dim();
    const Size size{screenWidth(), scaleValue(STRIP_HEIGHT)};
    auto& strip = yard.popups.add<ScrollStrip>(
        size, ScrollStrip::Layout{scaleValue(gapInPoints), scaleValue(STRIP_PADDING)});
    strip.name = "scrollContainer";
    strip.alignCenterY(screenCenter().y);
    strip.sendToBack(strip.add<Picture>("bar-texture", ModelLocator::GAME_ORG_WIDTH));
    return strip;
}

ShopTile::ShopTile(std::string_view tileName) : Sprite(tileName) {
    add<Quad>(scaledSize(SIZE.width, SIZE.height), BLACK, TILE_SHADE);
}

Rect ShopTile::boundsUnder(const Transform& toSpace) const {
    return toSpace.apply(Rect::at({}, scaledSize(SIZE.width, SIZE.height)));
}

TextField& ShopTile::addLine(std::string_view text, double points, double top) {
    // The box is as high as its lines, at 1.25 times the type size each: two lines of 12 points
    // get 30 points.
    const double lines = static_cast<double>(std::ranges::count(text, '\n')) + 1;
    const TextStyle style{.size = scaleValue(points), .vertical = Align::start, .shrinkToFit = true};
    auto& line = add<TextField>(text, style, scaledSize(SIZE.width - 2 * TEXT_MARGIN, lines * points * 1.25));
    line.setPosition(scaleValue(Point{TEXT_MARGIN, top}));
    return line;
}

Button& ShopTile::addButton(std::string_view caption, const Button::Look& look, double top) {
    auto& button = add<Button>(caption, look);
    button.alignCenterX(scaleValue(SIZE.width / 2));
    button.y = scaleValue(top);
    return button;
}

void ShopTile::addPrice(int coins, double middle) {
    add<PriceTag>(coins, 18).setPosition(scaleValue(Point{SIZE.width / 2, middle}));
}

void ShopTile::onStripTap(DisplayObject& target, std::function<void()> action) {
    target.onTap([action = std::move(action)](const Touch& touch) {
        // Only sideways travel counts, measured from where the touch began. A finger that ends 60
        // scaled points away still taps, while one that ends 100 or more away does not.
        if (std::abs(touch.position.x - touch.start.x) < scaleValue(LONGEST_TAP)) action();
    });
}

}  // namespace quorvel
