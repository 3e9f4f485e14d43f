/*
 * Raises stars and coins from the lower edge of the view to their targets and pays for them when
 * they are tapped. A star bobs after its rise until a tap sends it flying to the counter; it is
 * paid at the tap, not on arrival. A coin comes from the shared pool and pays through the cashier.
 * In both cases one transaction spans the payment and the caller's callback.
 */
#include "yard/reward_layer.h"

#include "engine/core/random.h"
#include "item/pools.h"
#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr double STAR_WIDTH = 50;
constexpr double BOB_HEIGHT = 10;
constexpr double FLIGHT_SECONDS = 2;

// The sign turns both coordinates at once, so stars lie along one diagonal: across 20 and up 10
// becomes either (20, -10) or (-20, 10) before scaling.
Point scatter() {
    const double side = rng().sign();
    const double across = rng().real(5, 40);
    return scaleValue(Point{across, -rng().real(5, 40)}) * side;
}

void showStarOnMainBuilding(DisplayObject& star) {
    Tween& bob =
        MAIN_JUGGLER().tween(star, rng().real(1, 2)).moveBy({0, -scaleValue(BOB_HEIGHT)}).reverse().forever();
    // Random pauses, before the first bob and between repeats, keep several stars from moving in
    // step.
    bob.delay(rng().real(0, 3));
    bob.repeatDelay(rng().real(0, 3));
}

}  // namespace

void RewardLayer::dropStars(int count, const Rise& rise, const std::function<void()>& onCollected) {
    for (; count > 0; --count) {
        auto& star = add<Picture>("star", STAR_WIDTH);
        star.name = "reward star";
        const Point target = rise.target + (rise.isScattered ? scatter() : Point{});
        raise(star, target, rise.isStaggered).onComplete([&star] { showStarOnMainBuilding(star); });
        // The callback is copied into each handler, because the tap comes after dropStars has
        // returned.
        star.onTap([this, &star, onCollected] {
            playSound("glossy click 02");
            flyToCounter(star);
            const SaveTransaction collection;
            Saved::update_stars(1);
            onCollected();
        });
    }
}

void RewardLayer::dropCoin(const Rise& rise, std::function<int()> collect) {
    Coin& coin = pools().getCoin();
    coin.unfreeze(*this, {});
    // Its wide clear margin would otherwise take the taps meant for the stars.
    sendToBack(coin);
    raise(coin, rise.target, rise.isStaggered);
    coin.collectOnTap([this, &coin, collect = std::move(collect)](Point) {
        // Opened before collect runs, so that what collect saves falls inside it too.
        const SaveTransaction collection;
        _cashier.giveCash(collect(),
                          localToGlobal(coin.position()) + Point{coin.width() / 2 - scaleValue(20), 0});
    });
}

Tween& RewardLayer::raise(DisplayObject& reward, Point target, bool isStaggered) {
    reward.alignCenterX(target.x);
    // The reward waits out its delay here, one screen height below the scroll offset and so just
    // out of sight.
    reward.y = _world.scrollOffset() + screenHeight();
    const double delay = isStaggered ? rng().real(0.5, 2) : 0;
    return MAIN_JUGGLER()
        .tween(reward, rng().real(1, 3))
        .to(reward.y, target.y)
        .ease(Ease::out)
        .delay(delay)
        .onStart([] { playSound("magic crystal interface 19"); });
}

void RewardLayer::flyToCounter(DisplayObject& star) {
    // From the first tap on the star takes no more, so it cannot be paid twice during its flight.
    star.touchable = false;
    // The rise or the endless bob would otherwise pull against the flight.
    MAIN_JUGGLER().removeTweens(star);
    // Converted from the screen to this layer's coordinates, in which the star moves.
    const Point counter = globalToLocal(STARS_COUNTER().getStar().screenBounds().topLeft());
    MAIN_JUGGLER().tween(star, FLIGHT_SECONDS).moveTo(counter).fadeTo(0).ease(Ease::outBack).thenDispose();
}

}  // namespace quorvel
