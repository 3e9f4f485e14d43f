/*
 * Stacks a caption above the origin and a running time below it, with an optional icon to the left
 * of the time's bar.
 */
#include "yard/buildings/countdown.h"

#include "engine/core/format.h"
#include "widgets/dark_bar.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double POINTS = 16;
constexpr double TIME_GAP = 15;

}  // namespace

Countdown::Countdown(std::string_view caption, bool hasIcon) : Sprite("countdown") {
    touchable = false;
    auto& label = add<TextField>(caption, outlinedText(POINTS));
    label.alignCenterX(0);
    label.alignBottom(0);

    // The time gets a text and a place before the bar is fitted, because the bar is measured from
    // it and the icon is then placed from the bar.
    _time = &add<TextField>(formatCountdown(0), plainText(POINTS));
    _time->alignCenterX(0);
    _time->y = scaleValue(TIME_GAP);
    const Quad& bar = addDarkBar(*_time);

    if (!hasIcon) return;
    auto& icon = add<Picture>("building-icon", 50);
    icon.alignRight(bar.x - scaleValue(10));
    icon.y = label.y;
}

void Countdown::setRemaining(double ms) {
    _time->setText(formatCountdown(ms));
}

}  // namespace quorvel
