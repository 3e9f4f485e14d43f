/*
 * Moves a crane sprite along the track diagonal with one tween, `_run`, and loops a noise while
 * the player drives it. The buttons turn the start and end of a touch into drive and halt. The
 * mission that owns the crane asks on each frame whether the hook has arrived, then shows the
 * charger, lowers it and sends the crane off.
 */
#include "missions/road_switcher/crane.h"

#include <numbers>

#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double CRANE_WIDTH = 200;
/// The hook hangs in a strip this wide at the picture's right edge.
constexpr double HOOK_WIDTH = 20;
constexpr double DRIVE_SECONDS = 70;
constexpr double LEAVE_SECONDS = 90;
constexpr double LOWERING_SECONDS = 0.05;

constexpr double BUTTON_WIDTH = 100;
// From the screen's right and bottom edges.
constexpr double LEFT_BUTTON_INSET = 350;
constexpr double RIGHT_BUTTON_INSET = 50;
constexpr double BUTTON_LIFT = 100;

Picture& addArrow(Sprite& holder, Direction direction) {
    auto& arrow = holder.add<Picture>("button-arrow-up", BUTTON_WIDTH);
    if (direction == Direction::forward) {
        arrow.name = "crane left";
        arrow.rotation = -std::numbers::pi / 2;
        arrow.alignLeft(screenWidth() - scaleValue(LEFT_BUTTON_INSET));
    } else {
        arrow.name = "crane right";
        arrow.rotation = std::numbers::pi / 2;
        arrow.alignRight(screenWidth() - scaleValue(RIGHT_BUTTON_INSET));
    }
    arrow.alignBottom(screenHeight() - scaleValue(BUTTON_LIFT));
    return arrow;
}

}  // namespace

Crane::Crane()
    : _charger(add<Picture>("turbo-engine", CRANE_WIDTH)), _body(add<Picture>("zuraw", CRANE_WIDTH)) {
    touchable = false;
    _charger.visible = false;
}

// Halting first stops the noise of an earlier drive before `_noise` is overwritten. That case
// arises when the second arrow is pressed while the first is still held.
void Crane::drive(Direction direction) {
    halt();
    _noise = playSound("gear turn wooden 01", {.volume = 0.4, .loops = 100});
    run(direction, DRIVE_SECONDS);
}

void Crane::halt() {
    _run.cancel();
    _noise.stop();
}

bool Crane::reaches(const Rect& locomotive) const {
    // The hook counts as the crane's right edge. With a locomotive at x 400, 200 wide, and a scale
    // of 1, it has arrived between 300 and 520.
    const double hook = x + _body.width();
    return hook > locomotive.x - locomotive.width / 2 &&
           hook < locomotive.center().x + scaleValue(HOOK_WIDTH);
}

void Crane::lowerCharger(double depth) {
    // The target is an absolute y, so depths do not add up: 40 after 39 sinks the charger by one
    // more point.
    MAIN_JUGGLER().add(_lowering.reset(_charger, LOWERING_SECONDS)).to(_charger.y, scaleValue(depth));
}

void Crane::leave() {
    _charger.visible = false;
    run(Direction::backward, LEAVE_SECONDS);
}

void Crane::run(Direction direction, double seconds) {
    // Driving and leaving share `_run`, so neither can move the crane alongside the other. For one
    // direction the distance is the same, so the seconds set the speed.
    MAIN_JUGGLER().add(_run.reset(*this, seconds)).moveBy(TrackDiagonal::longRun(direction));
}

CraneButtons::CraneButtons(Crane& crane, const std::function<void()>& onPressed) {
    for (const Direction direction : {Direction::forward, Direction::backward}) {
        // The crane is held by reference and has to outlive the buttons, while `onPressed` is
        // copied into each handler.
        addArrow(*this, direction).onTouch([&crane, direction, onPressed](const Touch& touch) {
            if (touch.phase == TouchPhase::began) {
                crane.drive(direction);
                onPressed();
            } else if (touch.phase == TouchPhase::ended) {
                playSound("pop_02e");
                crane.halt();
            }
        });
    }
}

}  // namespace quorvel
