#include "driver/commands/stage_tariffs.h"

#include <algorithm>

#include "driver/touchscreen.h"

namespace quorvel {
namespace {

/// Every one of them pays.
constexpr int TAPS_PER_CAR = 10;
constexpr int TREES = 16;
/// The sixth pays nothing.
constexpr int PAYING_CHOPS = 5;

struct TariffRow {
    AppState stage;
    StageTariff tariff;
};

const std::vector<TariffRow>& tariffs() {
    static const std::vector<TariffRow> ROWS{
        // Switcher missions
        {APP_STATE_LEVEL_DS_1, {}},
        {APP_STATE_LEVEL_DS_2, {.taps = 20}},
        {APP_STATE_LEVEL_SP_1, {.singleActions = 3}},
        {APP_STATE_LEVEL_SP_2, {.perfects = 1}},
        {APP_STATE_LEVEL_SP_3, {.taps = 3 * TAPS_PER_CAR}},
        {APP_STATE_LEVEL_SGR_1, {}},
        {APP_STATE_LEVEL_SGR_2, {.singleActions = 5}},
        {APP_STATE_LEVEL_SGR_3, {.taps = 7 * TAPS_PER_CAR}},
        {APP_STATE_LEVEL_WD_1, {}},
        // A load of wood for every four trees.
        {APP_STATE_LEVEL_WD_2, {.taps = TREES * PAYING_CHOPS, .singleActions = TREES / 4}},
        {APP_STATE_LEVEL_RB_1, {}},
        {APP_STATE_LEVEL_RB_2, {}},
        {APP_STATE_LEVEL_RB_3, {}},
        {APP_STATE_LEVEL_SB_1, {}},
        // Every tenth of forty taps.
        {APP_STATE_LEVEL_SB_2, {.taps = 4}},
        {APP_STATE_LEVEL_CL_1, {}},
        {APP_STATE_LEVEL_CL_2, {}},
        {APP_STATE_LEVEL_CL_3, {}},
        // Until fewer than ten of its twenty cars are left.
        {APP_STATE_LEVEL_CL_4, {.taps = 11 * TAPS_PER_CAR}},
        {APP_STATE_LEVEL_CL_5, {.taps = 10 * TAPS_PER_CAR}},

        // Journeys and their coins, which the player counts as it taps them
        {APP_STATE_LEVEL_TRIP_SWITCHER, {}},
        {APP_STATE_LEVEL_TRIP_ROADSWITCHER, {}},

        // Road-switcher and passenger missions
        {APP_STATE_LEVEL_RS_1, {}},
        // Leaving on time.
        {APP_STATE_LEVEL_RS_2, {.singleActions = 1}},
        {APP_STATE_LEVEL_RS_3, {.taps = 5 * TAPS_PER_CAR}},
        // The charger's fitting.
        {APP_STATE_LEVEL_TCE_1, {.fixedStops = {{.perfect = 200, .plain = 80}}, .fixed = {500}}},
        {APP_STATE_LEVEL_ONY_1, {}},
        {APP_STATE_LEVEL_ONY_2, {}},
        {APP_STATE_LEVEL_ONY_3, {.taps = 18 * TAPS_PER_CAR}},
        // Every tenth of fifty taps.
        {APP_STATE_LEVEL_MI_1, {.taps = 5}},
        // The steps up to the next track.
        {APP_STATE_LEVEL_BS_1, {.singleActions = 2}},
        {APP_STATE_LEVEL_BS_2, {.taps = 30 * TAPS_PER_CAR}},
    };
    return ROWS;
}

}  // namespace

const StageTariff& tariffOf(AppState stage) {
    const auto row = std::ranges::find(tariffs(), stage, &TariffRow::stage);
    if (row == tariffs().end())
        throw DriverError(fmt::format("nothing is known of what {} pays", toText(stage)));
    return row->tariff;
}

}  // namespace quorvel
