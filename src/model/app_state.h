/*
 * Gives the app's screens, the yard, the journeys and the mission stages one common enumeration,
 * and picks from it the stages at which mission chains begin. The two arrays are written out by
 * hand and not derived from the enumeration, so a new chain needs its enumerators and an entry in
 * one of them.
 */
#pragma once

#include <array>

#include "model/named_enum.h"

namespace quorvel {

QUORVEL_NAMED_ENUM(AppState,
                   // Screens
                   APP_STATE_MAIN_MENU, APP_STATE_HISTORY, APP_STATE_CREDITS,
                   APP_STATE_GOOGLE_MAPS_PRIVACY_POLICY, APP_STATE_GDPR, APP_STATE_DAILY_REWARD,
                   APP_STATE_LEVEL_START, APP_STATE_REVEAL,
                   // The yard and the journeys
                   APP_STATE_RAILYARD, APP_STATE_LEVEL_TRIP_SWITCHER, APP_STATE_LEVEL_TRIP_ROADSWITCHER,
                   // Switcher missions
                   APP_STATE_LEVEL_DS_1, APP_STATE_LEVEL_DS_2, APP_STATE_LEVEL_SP_1, APP_STATE_LEVEL_SP_2,
                   APP_STATE_LEVEL_SP_3, APP_STATE_LEVEL_SGR_1, APP_STATE_LEVEL_SGR_2, APP_STATE_LEVEL_SGR_3,
                   APP_STATE_LEVEL_WD_1, APP_STATE_LEVEL_WD_2, APP_STATE_LEVEL_RB_1, APP_STATE_LEVEL_RB_2,
                   APP_STATE_LEVEL_RB_3, APP_STATE_LEVEL_SB_1, APP_STATE_LEVEL_SB_2, APP_STATE_LEVEL_CL_1,
                   APP_STATE_LEVEL_CL_2, APP_STATE_LEVEL_CL_3, APP_STATE_LEVEL_CL_4, APP_STATE_LEVEL_CL_5,
                   // Road-switcher and passenger missions
                   APP_STATE_LEVEL_BS_1, APP_STATE_LEVEL_BS_2, APP_STATE_LEVEL_RS_1, APP_STATE_LEVEL_RS_2,
                   APP_STATE_LEVEL_RS_3, APP_STATE_LEVEL_TCE_1, APP_STATE_LEVEL_ONY_1, APP_STATE_LEVEL_ONY_2,
                   APP_STATE_LEVEL_ONY_3, APP_STATE_LEVEL_MI_1);

// The first stage of each family's mission chains, in the order in which they take turns.
inline constexpr std::array SWITCHER_CHAINS{APP_STATE_LEVEL_DS_1, APP_STATE_LEVEL_SP_1, APP_STATE_LEVEL_SGR_1,
                                            APP_STATE_LEVEL_WD_1, APP_STATE_LEVEL_RB_1, APP_STATE_LEVEL_SB_1,
                                            APP_STATE_LEVEL_CL_1};
// Later stages stay out of both lists, since a chain moves on by itself: WD_1, for one, leaves for
// WD_2. The array takes its length from its entries, five here and seven above, so it grows with
// them and no count has to be kept in step.
inline constexpr std::array ROAD_SWITCHER_CHAINS{APP_STATE_LEVEL_BS_1, APP_STATE_LEVEL_RS_1,
                                                 APP_STATE_LEVEL_TCE_1, APP_STATE_LEVEL_ONY_1,
                                                 APP_STATE_LEVEL_MI_1};

}  // namespace quorvel
