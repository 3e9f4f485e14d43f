/*
 * Runs a journey that coins or a video can cut short and that, for two types of locomotive, may
 * put up an alerter whose callback fails the level with a fine. `init` looks up the locomotive in
 * use, and the answer settles the fare, the scenery's speed and whether alerters come at all.
 * Timer ticks then draw the chances for extra coins and alerters. Speeding up and completing the
 * level both disarm an alerter that is still there.
 */
#include "missions/journey/trip_switcher.h"

#include "engine/core/random.h"
#include "model/shared_object_model.h"

namespace quorvel {
namespace {

constexpr int SPEEDUP_PRICE_SHORT = 500;
constexpr int SPEEDUP_PRICE_LONG = 5000;
constexpr SpeedUpOffers::Fare SHORT_FARE{"Speed Up", SPEEDUP_PRICE_SHORT};
constexpr SpeedUpOffers::Fare LONG_FARE{"Speed up", SPEEDUP_PRICE_LONG};
constexpr double SPEEDUP_SECONDS = 1.3;

constexpr double LOWER_COIN_CHANCE = 0.3;

constexpr int ALERTER_INTERVAL = 20;
constexpr double ALERTER_CHANCE = 0.5;
constexpr int LAST_SECONDS_WITHOUT_ALERTER = 10;
constexpr int ALERTER_FINE = 5000;

bool isRoadLocomotiveInUse() {
    const LocomotiveRecord* record =
        SharedObjectModel::get_locomotive_by_id(SharedObjectModel::get_current_locomotive_id());
    // An id without a record counts as no road locomotive, which means the short trip and the fare
    // of 500.
    return record && (record->type == LOCO_TYPE_ROAD_SWITCHER || record->type == LOCO_TYPE_PASSENGER);
}

}  // namespace

Trip_Switcher::Trip_Switcher() : Journey({.grassAlpha = 0.5, .barColor = 0x0B5D1E, .barAlpha = 0.8}) {}

void Trip_Switcher::init() {
    isSpecialLevel = true;
    scenery.isFast = _isLongTrip = isRoadLocomotiveInUse();
    // A second unit coupled earlier in the chain is remembered in `cache_additional` and comes
    // along here.
    model().isAdditionalTrain = model().cache_additional;
    Journey::init();

    const Point belowWhistle{menu.mainMenuButton().x, controls.whistle.bounds().bottom()};
    _offers = iconsContainer.add<SpeedUpOffers>(belowWhistle, _isLongTrip ? LONG_FARE : SHORT_FARE,
                                                [this] { speedUp(); });
    // A tap that is meant for a passing coin must not buy anything.
    iconsContainer.sendToBack(*_offers);
    start();
}

void Trip_Switcher::onTimerTick() {
    Journey::onTimerTick();
    if (areCoinsComing() && rng().chance(LOWER_COIN_CHANCE)) scenery.sendCoinBelowTrack();

    // The chance is drawn at multiples of 20 seconds only; 11 seconds left still allow an alerter,
    // 10 do not.
    const bool isAlerterDue =
        _isLongTrip && seconds() % ALERTER_INTERVAL == 0 && secondsLeft() > LAST_SECONDS_WITHOUT_ALERTER;
    if (isAlerterDue && rng().chance(ALERTER_CHANCE)) showAlerter();
}

void Trip_Switcher::showAlerter() {
    if (_alerter || _isSpeedUpTriggered) return;
    _alerter = iconsContainer.add<Alerter>([this] { failed(ALERTER_FINE); });
    // A coin that drifts across the panel can still be caught; the panel is large enough to be found.
    iconsContainer.addChildAt(*_alerter, iconsContainer.indexOf(coinLayer));
}

void Trip_Switcher::speedUp() {
    // Keeps later ticks from putting up a new alerter in the 1.3 seconds that remain.
    _isSpeedUpTriggered = true;
    arriveIn(SPEEDUP_SECONDS);
    if (!_alerter) return;
    _alerter->silence();
    _alerter->disarm();
}

void Trip_Switcher::initializeLevelComplete() {
    Journey::initializeLevelComplete();
    if (_alerter) _alerter->disarm();
    if (_offers) _offers->close();
}

}  // namespace quorvel
