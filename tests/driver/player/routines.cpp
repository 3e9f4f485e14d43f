/*
 * Maps an app state to the function that plays it. Stages that differ in little more than where
 * the train must stop share two templates, and the others have functions of their own. routineFor
 * searches the table and hands back a plain function pointer, which the player then calls with
 * itself.
 */
#include "driver/player/routines.h"

namespace quorvel {
namespace {

/// For a stage that does the rest by itself: a coupling, or a wait at a signal.
template <Reference reference = Reference::front, bool isPerfectAtEdge = false>
void stopAndLeave(Player& player) {
    // The settings are template arguments because Routine is a bare function pointer and could not
    // carry them along. Each combination becomes a function of its own.
    player.makeStop({.reference = reference, .isPerfectAtEdge = isPerfectAtEdge});
    player.driveOut();
}

template <Reference reference = Reference::front>
void stopAndUnload(Player& player) {
    // unloadCars goes on until an arrow shows, so no count of cars is needed here, and driveOut
    // can follow that arrow.
    player.makeStop({.reference = reference});
    player.unloadCars();
    player.driveOut();
}

constexpr Routine BACK_ONTO_CARS = stopAndLeave<Reference::rear>;
// The one use that sets isPerfectAtEdge; the rest leave it false.
constexpr Routine WAIT_AT_SIGNAL = stopAndLeave<Reference::front, true>;

struct RoutineRow {
    AppState state;
    Routine routine;
};

// A new stage needs a row here, or playing it throws. The order of rows does not matter, but a
// state listed twice would get the routine of its first row.
constexpr std::initializer_list<RoutineRow> ROUTINES{
    // Switcher missions
    {APP_STATE_LEVEL_DS_1, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_DS_2, fitDispatchingCards},
    {APP_STATE_LEVEL_SP_1, loadCars},
    {APP_STATE_LEVEL_SP_2, closeBarriers},
    {APP_STATE_LEVEL_SP_3, unloadAtThreeBerths},
    {APP_STATE_LEVEL_SGR_1, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_SGR_3, clearSiding},
    {APP_STATE_LEVEL_WD_1, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_WD_2, fellTrees},
    {APP_STATE_LEVEL_RB_1, WAIT_AT_SIGNAL},
    {APP_STATE_LEVEL_RB_2, stopAndLeave<>},
    {APP_STATE_LEVEL_RB_3, stopAndLeave<Reference::frontOfPair>},
    {APP_STATE_LEVEL_SB_1, stopAndLeave<>},
    {APP_STATE_LEVEL_SB_2, scrapLocomotive},
    {APP_STATE_LEVEL_CL_1, WAIT_AT_SIGNAL},
    {APP_STATE_LEVEL_CL_2, stopAndLeave<>},
    {APP_STATE_LEVEL_CL_3, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_CL_4, stopAndUnload<Reference::secondUnit>},
    {APP_STATE_LEVEL_CL_5, stopAndUnload<Reference::secondUnit>},

    // Journeys and the switchback
    {APP_STATE_LEVEL_TRIP_SWITCHER, rideAlong},
    {APP_STATE_LEVEL_TRIP_ROADSWITCHER, rideAlong},
    {APP_STATE_LEVEL_SGR_2, throwPoints},

    // Road-switcher and passenger missions
    {APP_STATE_LEVEL_RS_1, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_RS_2, departOnTime},
    {APP_STATE_LEVEL_RS_3, stopAndUnload<>},
    {APP_STATE_LEVEL_TCE_1, fitTurboCharger},
    {APP_STATE_LEVEL_ONY_1, stopAndLeave<>},
    {APP_STATE_LEVEL_ONY_2, BACK_ONTO_CARS},
    {APP_STATE_LEVEL_ONY_3, stopAndUnload<Reference::secondUnit>},
    {APP_STATE_LEVEL_MI_1, inspectLocomotive},
    {APP_STATE_LEVEL_BS_1, gatherCuts},
    {APP_STATE_LEVEL_BS_2, stopAndUnload<>},
};

}  // namespace

Routine routineFor(AppState state) {
    // The projection compares just the state member. A miss gives end(), which must be tested
    // before the row is read. The yard has no row, so asking for it throws as well.
    const auto* row = std::ranges::find(ROUTINES, state, &RoutineRow::state);
    if (row == ROUTINES.end()) throw DriverError("the player does not know how to play this");
    return row->routine;
}

}  // namespace quorvel
