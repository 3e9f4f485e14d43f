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
#include "missions/switcher/seaport_chain.h"

// Road-switcher and passenger missions

namespace quorvel {
namespace {

struct StateRow {
    AppState state;
    void (*build)(Sprite& holder);
};

template <class Screen>
void show(Sprite& holder) {
    holder.add<Screen>();
}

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
    {APP_STATE_LEVEL_SP_1, show<SP_1>},
    {APP_STATE_LEVEL_SP_2, show<SP_2>},
    {APP_STATE_LEVEL_SP_3, show<SP_3>},

    // Road-switcher and passenger missions
};

}  // namespace

void buildState(AppState state, Sprite& holder) {
    for (const StateRow& row : STATES) {
        if (row.state == state) row.build(holder);
    }
}

}  // namespace quorvel
