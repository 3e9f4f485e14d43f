/*
 * Flies a coin in two legs, a random scatter and then a fading flight to its end, after which it
 * freezes itself.
 */
#include "item/small_coin.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/picture.h"

namespace quorvel {

SmallCoin::SmallCoin() {
    add<Picture>("coin/coin-360-spin0000", 50);
}

void SmallCoin::show_from_success(const Cover& cover) {
    _cover = cover;
    scatter(rng().sign()).onComplete([this] { vanishTo({screenWidth(), 0}); });
}

void SmallCoin::show_from_fail(const Cover& cover) {
    _cover = cover;
    // A sign of 1 adds to y, so the coin scatters 20 to 100 points down, where a success goes up
    // or down at random.
    scatter(1).onComplete([this] { vanishTo({x, y + screenHeight()}); });
}

Tween& SmallCoin::scatter(double verticalSign) {
    const double horizontalSign = rng().sign();
    const Point distance{horizontalSign * rng().real(20, 100), verticalSign * rng().real(20, 100)};
    Tween& flight = animate(rng().real(0.5, 1)).moveBy(scaleValue(distance));
    hideBeneath(flight);
    return flight;
}

void SmallCoin::vanishTo(Point end) {
    Tween& flight = animate(rng().real(0.2, 0.5)).moveTo(end).fadeTo(0).onComplete([this] { freeze(); });
    hideBeneath(flight);
}

void SmallCoin::hideBeneath(Tween& flight) {
    // Calling an empty `std::function` throws, so a coin without a cover gets no check.
    if (!_cover) return;
    // Checked at once too, or the coin could show over a caption until its first step.
    visible = !_cover(screenBounds());
    flight.onUpdate([this] { visible = !_cover(screenBounds()); });
}

}  // namespace quorvel
