/*
 * Floats a coin and a fuel icon over a locomotive, as its saved record calls for them. The coin
 * comes first: while it waits the fuel icon exists but is hidden, and collecting the coin reveals
 * it. Tapping the fuel icon charges and refuels at once, then plays out the oil and, later, the
 * loss.
 */
#include "yard/fleet/locomotive_icons.h"

#include "engine/core/random.h"
#include "item/pools.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr double FUEL_ICON_WIDTH = 60;
/// From the top of the fuel icon to the bottom of the locomotive.
constexpr double FUEL_ICON_HEIGHT_ABOVE = 136;
/// Under a coin, it waits this far below the coin's top for the coin to be collected.
constexpr double FUEL_ICON_BELOW_COIN = 50;
constexpr double FUEL_BOB_DEPTH = 10;
constexpr int OIL_DROPS = 6;
constexpr double OIL_DROP_SECONDS = 0.5;
constexpr double OIL_FALL = 20;

int fuelCharge(LocomotiveType type) {
    switch (type) {
        case LOCO_TYPE_SWITCHER: return 100;
        case LOCO_TYPE_ROAD_SWITCHER: return 1000;
        case LOCO_TYPE_PASSENGER: return 700;
        case LOCO_TYPE_STEAM: break;
    }
    // Steam leaves the switch and costs nothing, as would any value without a case.
    return 0;
}

}  // namespace

// The locomotive's id becomes the sprite's name, and later saves use that name to find the record,
// so it must not be changed.
LocomotiveIcons::LocomotiveIcons(CashEffects& cash, const ATrain& train, const LocomotiveRecord& locomotive)
    : Sprite(locomotive.id), _cash(cash) {
    const Rect view = train.view.bounds().moved(train.position());
    const bool hasCoin = locomotive.waitingEarnings != 0;
    const Point coinPlace = hasCoin ? addCoin(view, locomotive.waitingEarnings) : Point{};
    if (!locomotive.needsFuel()) return;
    const Point alone{view.x, view.bottom() - scaleValue(FUEL_ICON_HEIGHT_ABOVE)};
    addFuelIcon(hasCoin ? coinPlace + Point{0, scaleValue(FUEL_ICON_BELOW_COIN)} : alone, locomotive.type);
    _fuelIcon->visible = !hasCoin;
}

Point LocomotiveIcons::addCoin(const Rect& view, int earnings) {
    Coin& coin = pools().getCoin();
    const Point place = view.center() - Point{coin.width() / 2, coin.height()};
    coin.unfreeze(*this, place);
    coin.showAtRailyard([this, earnings](Point touch) {
        // The cash and the cleared earnings are saved as one, so the same earnings are not left
        // waiting after they are paid.
        const SaveTransaction collection;
        _cash.giveCash(earnings, touch);
        Saved::reset_locomotive_waiting_earnings(name);
        if (_fuelIcon) _fuelIcon->visible = true;
    });
    return place;
}

void LocomotiveIcons::addFuelIcon(Point place, LocomotiveType type) {
    _fuelIcon = add<Picture>("fuel-icon", FUEL_ICON_WIDTH);
    _fuelIcon->setPosition(place);
    _fuelIcon->onTap([this, type] { refuel(fuelCharge(type)); });
    // The random pace keeps neighbouring icons from bobbing in step.
    MAIN_JUGGLER()
        .tween(*_fuelIcon, rng().real(0.5, 1))
        .moveBy({0, scaleValue(FUEL_BOB_DEPTH)})
        .ease(Ease::inBack)
        .reverse()
        .forever();
}

// The charge is taken with the fuel, so that leaving the yard cannot dodge it; only its picture waits.
void LocomotiveIcons::refuel(int charge) {
    playSound("gas pump vintage start pump 01");
    {
        const SaveTransaction purchase;
        Saved::fuel_locomotive(name);
        Saved::update_coins(-charge);
    }
    const Point onScreen = _fuelIcon->screenBounds().topLeft();
    // Waits 6 * 0.5 = 3 seconds, as long as the drops take to fall. The call holds _cash and plain
    // values but not this sprite, which a new layout of the fleet may clear in the meantime.
    MAIN_JUGGLER().delayCall(_cash, OIL_DROPS * OIL_DROP_SECONDS,
                             [&cash = _cash, charge, onScreen] { cash.showLoss(charge, onScreen); });

    auto& drop = add<Picture>("oil", 8);
    drop.touchable = false;
    drop.setPosition(_fuelIcon->position() + Point{scaleValue(20), _fuelIcon->height()});
    MAIN_JUGGLER()
        .tween(drop, OIL_DROP_SECONDS)
        .moveBy({0, scaleValue(OIL_FALL)})
        .fadeTo(0)
        .ease(Ease::inOut)
        .repeat(OIL_DROPS)
        .thenDispose();
    // Comes last, as the lines above still read the icon's place and height.
    _fuelIcon.dispose();
}

}  // namespace quorvel
