#include "item/small_coin.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/picture.h"

namespace quorvel {

SmallCoin::SmallCoin() {
    add<Picture>("coin/coin-360-spin0000", 50);
}

void SmallCoin::show_from_success(const Cover& cover) {
    scatter(rng().sign(), cover).onComplete([this, cover] { vanishTo({screenWidth(), 0}, cover); });
}

void SmallCoin::show_from_fail(const Cover& cover) {
    scatter(1, cover).onComplete([this, cover] { vanishTo({x, y + screenHeight()}, cover); });
}

Tween& SmallCoin::scatter(double verticalSign, const Cover& cover) {
    const double horizontalSign = rng().sign();
    const Point distance{horizontalSign * rng().real(20, 100), verticalSign * rng().real(20, 100)};
    Tween& flight = animate(rng().real(0.5, 1)).moveBy(scaleValue(distance));
    hideBeneath(flight, cover);
    return flight;
}

void SmallCoin::vanishTo(Point end, const Cover& cover) {
    Tween& flight = animate(rng().real(0.2, 0.5)).moveTo(end).fadeTo(0).onComplete([this] { freeze(); });
    hideBeneath(flight, cover);
}

void SmallCoin::hideBeneath(Tween& flight, const Cover& cover) {
    if (!cover) return;
    visible = !cover(screenBounds());
    flight.onUpdate([this, cover] { visible = !cover(screenBounds()); });
}

}  // namespace quorvel
