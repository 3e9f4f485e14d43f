#include "item/small_coin.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/picture.h"

namespace quorvel {

SmallCoin::SmallCoin() {
    add<Picture>("coin/coin-360-spin0000", 50);
}

void SmallCoin::show_from_success() {
    scatter(rng().sign()).onComplete([this] { vanishTo({screenWidth(), 0}); });
}

void SmallCoin::show_from_fail() {
    scatter(1).onComplete([this] { vanishTo({x, y + screenHeight()}); });
}

Tween& SmallCoin::scatter(double verticalSign) {
    const double horizontalSign = rng().sign();
    const Point distance{horizontalSign * rng().real(20, 100), verticalSign * rng().real(20, 100)};
    return animate(rng().real(0.5, 1)).moveBy(scaleValue(distance));
}

void SmallCoin::vanishTo(Point end) {
    animate(rng().real(0.2, 0.5)).moveTo(end).fadeTo(0).onComplete([this] { freeze(); });
}

}  // namespace quorvel
