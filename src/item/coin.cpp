/*
 * Shows a coin that drifts past or bobs in place, and turns a tap into a single callback. Both
 * ways of showing store their callback through `collectOnTap`, and the one listener on the view
 * uses it up.
 */
#include "item/coin.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double TRIP_SECONDS = 6;
constexpr double BOB_DEPTH = 40;

}  // namespace

Coin::Coin() : _view(add<Clip>("coin/coin-360-spin00", 30, 160)) {
    // One listener serves every use, so that showing a coin allocates nothing.
    _view.onTap([this](const Touch& touch) {
        // Taken out before `freeze()`, which clears the field. The local copy also lets the
        // callback show this coin again and set a new callback.
        const auto onCollected = std::exchange(_onCollected, nullptr);
        playSound("coin magic 04");
        freeze();
        onCollected(touch.position);
    });
}

void Coin::showOnTrip(Cashier& cashier) {
    drift(TRIP_SECONDS);
    collectOnTap([this, &cashier](Point) {
        cashier.giveCash(cashier.earnings().getTripTapValue(), {x + width() / 2, y});
    });
}

void Coin::showAtRailyard(std::function<void(Point)> onCollected) {
    animate(rng().real(0.5, 1)).moveBy({0, scaleValue(BOB_DEPTH)}).ease(Ease::inBack).reverse().forever();
    collectOnTap(std::move(onCollected));
}

void Coin::collectOnTap(std::function<void(Point)> onCollected) {
    touchable = true;
    _onCollected = std::move(onCollected);
}

void Coin::freeze() {
    PoolObject::freeze();
    _onCollected = nullptr;
}

void Coin::onUnfrozen() {
    // Freezing clears the name, so it is set again for each showing.
    name = "coin";
    _view.showFrame(0);
    MAIN_JUGGLER().add(_view, *this);
}

}  // namespace quorvel
