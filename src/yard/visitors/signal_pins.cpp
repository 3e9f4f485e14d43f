/*
 * Raises pins over signals at random and pays for a tap on one. request() enters the signal in
 * `_requesting` and adds the pin after a delay, and pay() removes the entry, so a signal has at
 * most one pin raised or pending. The set and the callbacks keep the signal's address, so it must
 * be an element of a lasting table.
 */
#include "yard/visitors/signal_pins.h"

#include "engine/core/random.h"
#include "widgets/asset_model.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

// Each second.
constexpr double DWARF_CHANCE = 0.15;
constexpr double BIG_CHANCE = 0.02;

constexpr double PIN_DELAY = 1.5;
constexpr double PIN_RISE = 90;
constexpr double STAR_RISE = 40;
constexpr int JACKPOT_MULTIPLE = 10;

/// A signal's lamps take up only a small part of its picture, and the pin stands right above them.
Point pinPlaceOf(const YardSignal& signal, const TrackRows& rows) {
    const Texture lamps = AssetModel::getInstance().aManager.getTextures(signal.look.lamps).front();
    const double scale = scaleValue(signal.look.width) / lamps.box.width;
    const Rect& drawn = lamps.full.place;
    // With a scale of 0.5 and lamps drawn at x = 40, 20 wide, their middle is (40 + 10) * 0.5 = 25
    // from this corner, and a pin 70 wide starts 35 left of that.
    const Point corner = placeOf(signal, rows);
    return {corner.x + (drawn.x + drawn.width / 2) * scale - scaleValue(Pin::WIDTH) / 2,
            corner.y + drawn.y * scale - scaleValue(PIN_RISE)};
}

}  // namespace

void SignalPins::onTimerTick() {
    // One draw covers the dwarf signals together, while each big signal has its own.
    if (rng().chance(DWARF_CHANCE)) request(rng().pick(DWARF_SIGNALS));
    for (const YardSignal& signal : BIG_SIGNALS) {
        if (rng().chance(BIG_CHANCE)) request(signal);
    }
}

void SignalPins::request(const YardSignal& signal) {
    // The track count is tested first: a signal entered in the set without getting a pin would
    // never be freed.
    if (currentYard().tracks < signal.fromTracks || !_requesting.insert(&signal).second) return;
    MAIN_JUGGLER().delayCall(_yard, PIN_DELAY, [this, &signal] {
        _yard.world.objectsAboveContainer.add<Pin>(signal.pinName, "dwarf-signalpin",
                                                   pinPlaceOf(signal, _yard.world.tracks),
                                                   [this, &signal](const Pin& pin) { pay(signal, pin); });
    });
}

void SignalPins::pay(const YardSignal& signal, const Pin& pin) {
    _requesting.erase(&signal);
    if (rng().chance(signal.odds.star)) {
        _yard.rewards.dropStars(
            1, {.target = {pin.bounds().center().x, pin.y - scaleValue(STAR_RISE)}, .isScattered = false});
        return;
    }
    // Reached only without a star. With odds of 0.1 for a star and 0.9 for the usual pay, 0.9 *
    // 0.1 = 9% of taps win tenfold.
    const int multiple = rng().chance(signal.odds.usualPay) ? signal.odds.usualMultiple : JACKPOT_MULTIPLE;
    _yard.cash.giveCash(multiple * _yard.earnings().getTapValue(), pin.screenBounds().topLeft());
    playSound("magic crystal interface 19");
}

}  // namespace quorvel
