#include "driver/gallery/scene.h"
#include "driver/holdings.h"
#include "model/tables/prices.h"
#include "yard/current_yard.h"

// Rewards caught on their way, when whatever they might pass under or over is on show with them.
namespace quorvel {
namespace {

/// Soon after the stop, while the coins still scatter around the train.
constexpr double COINS_SCATTERING_SECONDS = 0.4;
/// While a coin of a locomotive's earnings bursts towards the counter, past the yard's buttons.
constexpr double COINS_FLYING_SECONDS = 0.8;
/// Soon after the charge for a refuelling, when its amount sinks among the falling coins.
constexpr double FUEL_CHARGED_SECONDS = 3.3;
/// When the star rises past the banner's height.
constexpr double STAR_AT_BANNER_SECONDS = 2.4;

Step perfectStop(double secondsAfter) {
    return [secondsAfter](Studio& studio) {
        studio.player.stopAtLine(Stop::perfect);
        studio.app.run(secondsAfter);
    };
}

}  // namespace

Scenes rewardScenes() {
    const Step rich = owning({.coins = 20'000, .tracks = 5});
    const Step eightTracks = owning({.coins = 50'000, .tracks = MAX_TRACKS - 1});
    const Step steam = owning({.tracks = 5, .locomotives = {LOCO_BIG_BOY}});
    const Step coldStarts = saving([] { Saved::set_enabled_cold_starts(true); });
    const Step earned = saving([] { sendAway(0, 0, "Welch", 900); });
    const Step emptied = saving([] { emptyTank(0); });
    const Step useSteam = [](Studio& studio) {
        studio.player.openDetails(currentYard().locomotives.at(1).id);
    };
    return {
        {"reward-fully-developed-rising",
         {eightTracks, IN_YARD, "Short Line", "YES", STAR_AT_BANNER_SECONDS}},
        {"reward-coins-mi-1", {rich, startAt(APP_STATE_LEVEL_MI_1), perfectStop(COINS_SCATTERING_SECONDS)}},
        {"reward-coins-bs-2", {rich, startAt(APP_STATE_LEVEL_BS_2), perfectStop(COINS_SCATTERING_SECONDS)}},
        {"reward-coins-yard", {rich, earned, IN_YARD, 1, "coin", COINS_FLYING_SECONDS}},
        {"reward-fuel-charge", {rich, emptied, IN_YARD, 1, "fuel-icon", FUEL_CHARGED_SECONDS}},
        {"reward-perfect-bs-2", {rich, startAt(APP_STATE_LEVEL_BS_2), perfectStop(2)}},
        {"smoke-the-big-boy", {steam, coldStarts, IN_YARD, useSteam, "Use", "turn-off", 2}},
    };
}

}  // namespace quorvel
