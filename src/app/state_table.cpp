/*
 * Maps each application state to the screen or level class that shows it. The table pairs a state
 * with a plain function that adds one class to a holder, and buildState() looks the state up and
 * calls that function. Nothing is built until then, and the holder receives the result. A new
 * screen needs its header here and a row in the table.
 */
#include "app/state_table.h"

#include <initializer_list>

// Screens
#include "screens/consent_screens.h"
#include "screens/credits.h"
#include "screens/daily_reward.h"
#include "screens/history.h"
#include "screens/main_menu.h"
#include "screens/reveal.h"

// The yard
#include "yard/rail_yard.h"

// The journeys
#include "missions/journey/trip_roadswitcher.h"
#include "missions/journey/trip_switcher.h"

// Switcher missions
#include "missions/switcher/carolina_chain.h"
#include "missions/switcher/dispatching_chain.h"
#include "missions/switcher/double_heading_chain.h"
#include "missions/switcher/old_school_chain.h"
#include "missions/switcher/scrapping_chain.h"
#include "missions/switcher/seaport_chain.h"
#include "missions/switcher/switchback/sgr_2.h"
#include "missions/switcher/wood_chain.h"

// Road-switcher and passenger missions
#include "missions/road_switcher/big_squad_chain.h"
#include "missions/road_switcher/new_york_chain.h"
#include "missions/road_switcher/passenger_chain.h"
#include "missions/road_switcher/workshop_chains.h"

namespace quorvel {
namespace {

// A plain function pointer is enough because the builder needs nothing but the holder; the class
// to build is fixed in the function itself.
struct StateRow {
    AppState state;
    void (*build)(Sprite& holder);
};

// Each use with another class makes a separate function of the same signature, which is what lets
// unrelated screens share one table. The class must be constructible without arguments.
template <class Screen>
void show(Sprite& holder) {
    holder.add<Screen>();
}

// The rows are constant data, ready before any code runs, and their order does not affect the
// lookup. State and class names need not match: APP_STATE_LEVEL_TCE_1 builds TCE_1_ver_2.
constexpr std::initializer_list<StateRow> STATES{
    // Screens
    {APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY, show<GoogleMapsPrivacyPolicy>},
    {APP_STATE_GDPR, show<GDPR>},
    {APP_STATE_MAIN_MENU, show<MainMenu>},
    {APP_STATE_HISTORY, show<History>},
    {APP_STATE_CREDITS, show<Credits>},
    {APP_STATE_DAILY_REWARD, show<DailyReward>},
    {APP_STATE_REVEAL, show<Reveal>},

    // The yard
    {APP_STATE_RAILYARD, show<RailYard>},

    // The journeys
    {APP_STATE_LEVEL_TRIP_SWITCHER, show<Trip_Switcher>},
    {APP_STATE_LEVEL_TRIP_ROADSWITCHER, show<Trip_Roadswitcher>},

    // Switcher missions
    {APP_STATE_LEVEL_DS_1, show<DS_1>},
    {APP_STATE_LEVEL_DS_2, show<DS_2>},
    {APP_STATE_LEVEL_SP_1, show<SP_1>},
    {APP_STATE_LEVEL_SP_2, show<SP_2>},
    {APP_STATE_LEVEL_SP_3, show<SP_3>},
    {APP_STATE_LEVEL_SGR_1, show<SGR_1>},
    {APP_STATE_LEVEL_SGR_2, show<SGR_2>},
    {APP_STATE_LEVEL_SGR_3, show<SGR_3>},
    {APP_STATE_LEVEL_WD_1, show<WD_1>},
    {APP_STATE_LEVEL_WD_2, show<WD_2>},
    {APP_STATE_LEVEL_RB_1, show<RB_1>},
    {APP_STATE_LEVEL_RB_2, show<RB_2>},
    {APP_STATE_LEVEL_RB_3, show<RB_3>},
    {APP_STATE_LEVEL_SB_1, show<SB_1>},
    {APP_STATE_LEVEL_SB_2, show<SB_2>},
    {APP_STATE_LEVEL_CL_1, show<CL_1>},
    {APP_STATE_LEVEL_CL_2, show<CL_2>},
    {APP_STATE_LEVEL_CL_3, show<CL_3>},
    {APP_STATE_LEVEL_CL_4, show<CL_4>},
    {APP_STATE_LEVEL_CL_5, show<CL_5>},

    // Road-switcher and passenger missions
    {APP_STATE_LEVEL_RS_1, show<RS_1>},
    {APP_STATE_LEVEL_RS_2, show<RS_2>},
    {APP_STATE_LEVEL_RS_3, show<RS_3>},
    {APP_STATE_LEVEL_TCE_1, show<TCE_1_ver_2>},
    {APP_STATE_LEVEL_ONY_1, show<ONY_1>},
    {APP_STATE_LEVEL_ONY_2, show<ONY_2>},
    {APP_STATE_LEVEL_ONY_3, show<ONY_3>},
    {APP_STATE_LEVEL_MI_1, show<MI_1>},
    {APP_STATE_LEVEL_BS_1, show<BS_1>},
    {APP_STATE_LEVEL_BS_2, show<BS_2>},
};

}  // namespace

void buildState(AppState state, Sprite& holder) {
    // The search does not stop at a match, so a state must have one row only; a second row would
    // add a second screen to the same holder. A state without a row leaves the holder as it was.
    for (const StateRow& row : STATES) {
        if (row.state == state) row.build(holder);
    }
}

}  // namespace quorvel
