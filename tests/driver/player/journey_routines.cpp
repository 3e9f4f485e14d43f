/*
 * Rides through a journey with one glance a second, each tapping at most one alerter and one coin.
 * The ride ends when the level reports itself complete, and a failed journey throws instead.
 */
#include "driver/player/routines.h"
#include "item/coin.h"
#include "missions/journey/alerter.h"

namespace quorvel {
namespace {

constexpr double SECONDS_BETWEEN_GLANCES = 1;

/// Whether it found one.
template <class T>
bool tapOneInView() {
    for (const T* target : HeadlessApp::findAll<T>()) {
        // An object may exist while it is still off the screen; it counts only once its middle is
        // in view.
        if (!Rect::at({}, screenSize()).contains(target->screenBounds().center())) continue;
        if (const auto point = HeadlessApp::reach(*target)) {
            HeadlessApp::tapAt(*point);
            return true;
        }
    }
    return false;
}

}  // namespace

void rideAlong(Player& player) {
    const ALevel& journey = player.level();
    while (!journey.isLevelComplete()) {
        if (journey.isFailed()) throw DriverError("the journey has failed");
        player.app.run(SECONDS_BETWEEN_GLANCES);
        if (journey.seconds() == model().tripTime / 2) player.reach(Moment::task);
        tapOneInView<Alerter>();
        if (tapOneInView<Coin>()) ++player.deeds.coinsTapped;
    }
    player.reach(Moment::exit);
}

}  // namespace quorvel
