/*
 * Slides a terminal in and out and animates its lights while it is in. `touchable` is the state
 * that counts: it changes as soon as a slide begins, and `visible` follows it when the slide ends,
 * so a leaving terminal stays in view but takes no taps.
 */
#include "yard/visitors/request_terminal.h"

#include "model/model_locator.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double WIDTH = 180;
constexpr double ABOVE_BOTTOM = 70;
constexpr double SLIDE_IN_SECONDS = 2;

struct Lamp {
    std::string_view picture;
    double seconds;
    double pause;
};

constexpr std::array LAMPS{Lamp{"terminal-control-signal-1", 1, 0.5},
                           Lamp{"terminal-control-signal-2", 0.5, 1},
                           Lamp{"terminal-control-signal-3", 1.5, 0.2}};

constexpr Point CALL_BUTTON{110, 55};
constexpr double RING_WIDTH = 100;
constexpr double RING_SECONDS = 1.5;
constexpr double RING_DELAY = 2;
constexpr std::array RING_PAUSES{0.2, 0.0};

}  // namespace

RequestTerminal::RequestTerminal(std::string_view picture)
    : Sprite(picture), _width(add<Picture>(picture, WIDTH).width()), _lamps(add<Sprite>()) {
    children().front()->name.clear();
    _lamps.touchable = false;
    x = -_width;
    alignBottom(screenHeight() - scaleValue(ABOVE_BOTTOM));
    visible = touchable = false;
}

void RequestTerminal::sharePlaceWith(RequestTerminal& other) {
    _other = other;
    other._other = *this;
}

void RequestTerminal::slideIn() {
    visible = touchable = true;
    blink();
    slideTo(0, SLIDE_IN_SECONDS);
    // Moves an open neighbour one terminal's width to the right; slideOut() brings it back to 0.
    if (_other && _other->touchable) _other->slideTo(_width, SLIDE_IN_SECONDS);
}

void RequestTerminal::slideOut(double seconds) {
    touchable = false;
    // slideIn() adds a new set of lights each time, so the old one has to go.
    _lamps.clear();
    slideTo(-_width, seconds);
    if (_other && _other->touchable) _other->slideTo(0, seconds);
}

void RequestTerminal::slideTo(double left, double seconds) {
    // Two tweens on x would pull against each other if a slide started before the last had ended.
    MAIN_JUGGLER().removeTweens(*this);
    MAIN_JUGGLER().tween(*this, seconds).to(x, left).onComplete([this] { visible = touchable; });
}

void RequestTerminal::blink() {
    for (const Lamp& lamp : LAMPS) {
        auto& light = _lamps.add<Picture>(lamp.picture, WIDTH);
        MAIN_JUGGLER().tween(light, lamp.seconds).fadeTo(0).reverse().forever().repeatDelay(lamp.pause);
    }
    // Both rings start after 2 seconds, but their rounds last 1.7 and 1.5 seconds, so they drift
    // apart.
    for (const double pause : RING_PAUSES) {
        auto& ring = _lamps.add<Picture>("circle", RING_WIDTH);
        // Read before the scale drops to 0, as the size to grow to.
        const double fullScale = ring.scaleX;
        ring.alignPivot({0.5, 0.5});
        ring.setPosition(scaleValue(CALL_BUTTON));
        ring.setScale(0);
        MAIN_JUGGLER()
            .tween(ring, RING_SECONDS)
            .scaleTo(fullScale)
            .fadeTo(0)
            .delay(RING_DELAY)
            .repeatDelay(pause)
            .forever();
    }
}

}  // namespace quorvel
