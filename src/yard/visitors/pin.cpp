/*
 * Stacks two pictures of equal width, bobs them at a random pace and, at a tap, runs the caller's
 * function before removing itself.
 */
#include "yard/visitors/pin.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/button.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {

Pin::Pin(std::string_view pinName, std::string_view symbol, Point place,
         std::function<void(const Pin&)> onTapped)
    : Sprite(pinName) {
    add<Picture>("pin", WIDTH);
    add<Picture>(symbol, WIDTH);
    setPosition(place);
    MAIN_JUGGLER()
        .tween(*this, rng().real(0.5, 1))
        .moveBy({0, scaleValue(40)})
        .ease(Ease::inBack)
        .reverse()
        .forever();
    onClick(*this, [this, onTapped = std::move(onTapped)] {
        // The pin must still exist here, because SignalPins::pay reads its bounds.
        onTapped(*this);
        dispose();
    });
}

}  // namespace quorvel
