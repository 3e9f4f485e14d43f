/*
 * Each paying period is a transparent quad over the screen, and the number of these children is
 * the whole state.
 */
#include "level/tap_clicker.h"

#include "engine/display/quad.h"
#include "model/model_locator.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

/// From the finger, which would hide the coins.
constexpr Point PAYMENT_OFFSET{-30, -170};

}  // namespace

TapClicker::TapClicker(Cashier& cashier) : Sprite("tap clicker") {
    // The handler sits on the parent, so overlapping windows still pay once for a tap.
    onTap([&cashier](const Touch& touch) {
        playSound("coin magic 04");
        cashier.giveCash(cashier.earnings().getTapValue(), touch.position + scaleValue(PAYMENT_OFFSET));
    });
}

void TapClicker::turnOn(double seconds) {
    auto& window = add<Quad>(screenSize(), WHITE, 0);
    GOLD_COUNTER().setTapClicker(true);
    MAIN_JUGGLER().delayCall(window, seconds, [this, &window] {
        window.dispose();
        // With 30 seconds started at 0 and again at 10, the first end leaves one window, so the
        // counter stays on until 40.
        if (!isOn()) GOLD_COUNTER().setTapClicker(false);
    });
}

void TapClicker::turnOff() {
    clear();
    GOLD_COUNTER().setTapClicker(false);
}

}  // namespace quorvel
