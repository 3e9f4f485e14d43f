/*
 * Builds the moving hints as tweens on the level clock, so a paused level holds them still as
 * well.
 */
#include "widgets/hints.h"

#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double BOB_HEIGHT = 10;
constexpr double BOB_SECONDS = 0.5;
constexpr double READING_SECONDS = 3;
constexpr double RISE_SECONDS = 4;
constexpr double RISE_HEIGHT = 200;

}  // namespace

Tween& bob(DisplayObject& object) {
    return MAIN_JUGGLER().tween(object, BOB_SECONDS).moveBy({0, -scaleValue(BOB_HEIGHT)}).reverse().forever();
}

HintHand::HintHand(Point place) : Picture(NAME, 70) {
    touchable = false;
    // The place comes first because the bob is relative to it.
    setPosition(place);
    bob(*this);
}

RisingHint::RisingHint(std::string_view message) : TextField(message, outlinedText(17)) {
    // The rise is created inside the delayed call, so it is measured from the object's position
    // after the three seconds.
    MAIN_JUGGLER().delayCall(*this, READING_SECONDS, [this] {
        MAIN_JUGGLER()
            .tween(*this, RISE_SECONDS)
            .moveBy({0, -scaleValue(RISE_HEIGHT)})
            .ease(Ease::in)
            .thenDispose();
    });
}

}  // namespace quorvel
