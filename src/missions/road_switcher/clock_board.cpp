/*
 * Draws a digital clock from a frame, a screen and a text, and hides it above the screen until
 * slideIn() brings it down. Each new time passes through timeOfDay() and is centred afresh.
 */
#include "missions/road_switcher/clock_board.h"

#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "engine/display/quad.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr Size FRAME{270, 80};
constexpr double RIM = 10;
constexpr Color FRAME_COLOR = 0x03384F;
constexpr Color SCREEN_COLOR = 0x5BCAE9;
constexpr double DIGIT_POINTS = 54;
/// The digits are squeezed so that the longest time just fills this box.
constexpr Size DIGITS{232, 44};
constexpr std::string_view LONGEST_TIME = "12:00:00 AM";
constexpr double SLIDE_SECONDS = 1;

}  // namespace

std::string timeOfDay(double epochMs) {
    // The shift makes the formatter's result local: at an offset of -18000000 ms, five hours
    // behind, 15:17 UTC reads 10:17:00 AM.
    return formatTimeOfDay(epochMs + WallClock::getInstance().utcOffsetMs());
}

ClockBoard::ClockBoard()
    : _time(add<TextField>(LONGEST_TIME,
                           TextStyle{.font = "LCD", .size = evenSize(DIGIT_POINTS), .color = BLACK})) {
    add<Quad>(scaledSize(FRAME.width, FRAME.height), FRAME_COLOR);
    add<Quad>(scaledSize(FRAME.width - 2 * RIM, FRAME.height - 2 * RIM), SCREEN_COLOR)
        .setPosition(scaleValue(Point{RIM, RIM}));
    // The text was created first, to bind the reference, and so lies under both quads; adding it
    // again brings it to the front.
    addChild(_time);
    // Must happen while the text still holds LONGEST_TIME, since the squeeze is measured on that.
    _time.setSize(scaledSize(DIGITS.width, DIGITS.height));
    showTime(nowMs());
    touchable = false;
    alignCenterX(screenCenter().x);
    alignBottom(0);
}

void ClockBoard::showTime(double epochMs) {
    _time.setText(timeOfDay(epochMs));
    // Times differ in width, so the text is centred after every change.
    _time.centerOn(scaleValue(Point{FRAME.width / 2, FRAME.height / 2}));
}

void ClockBoard::slideIn() {
    MAIN_JUGGLER().tween(*this, SLIDE_SECONDS).to(y, 0);
}

}  // namespace quorvel
