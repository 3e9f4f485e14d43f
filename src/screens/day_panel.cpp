/*
 * Builds one day's panel from a background, two lines of text, a coin and a check mark that stays
 * hidden until the day is claimed. The background is scaled to the requested width first, and the
 * other parts are placed by its resulting bounds.
 */
#include "screens/day_panel.h"

#include <fmt/format.h>

#include "engine/display/text_field.h"
#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr Color CLAIMED_GREEN = 0x5AE000;
constexpr double CHECK_WIDTH = 40;
constexpr double LABEL_TOP = 10;
constexpr double AMOUNT_TOP = 45;
constexpr double ROOM_FOR_COIN = 20;
constexpr double COIN_WIDTH = 60;
constexpr double COIN_RIGHT_MARGIN = 11;
constexpr double COIN_BELOW_MIDDLE = 7;

}  // namespace

DayPanel::DayPanel(int day, int coins, double widthInPixels)
    : Sprite(fmt::format("day {}", day)),
      _background(add<Image>(texture("popup-bg"))),
      _check(add<Picture>("check", CHECK_WIDTH)) {
    _background.scaleProportionalByWidth(widthInPixels);
    const Rect panel = _background.bounds();
    // Centered on the lower edge, so half of the mark hangs below the panel.
    _check.centerOn({panel.center().x, panel.bottom()});
    _check.visible = false;

    add<TextField>(fmt::format("Day {}", day), TextStyle{.size = scaleValue(16)}, Size{panel.width, 0}).y =
        scaleValue(LABEL_TOP);
    // The box is narrower than the panel, which shifts the centered amount left, away from the
    // coin.
    const Size amountBox{panel.width - scaleValue(ROOM_FOR_COIN), 0};
    add<TextField>(std::to_string(coins), TextStyle{.size = scaleValue(20)}, amountBox).y =
        scaleValue(AMOUNT_TOP);

    auto& coin = add<Picture>("coin/coin-360-spin0013", COIN_WIDTH);
    coin.alignRight(panel.right() - scaleValue(COIN_RIGHT_MARGIN));
    coin.alignCenterY(panel.center().y + scaleValue(COIN_BELOW_MIDDLE));
}

// Only sets a tint and a visibility, so calling it twice does no harm.
void DayPanel::markClaimed() {
    _background.tint = CLAIMED_GREEN;
    _check.visible = true;
}

}  // namespace quorvel
