/*
 * Sells tracks and engineers to the current yard. Both popup functions close what is open, say so
 * if the maximum is reached, and otherwise look up the price by the number already owned and pass
 * it to confirmPurchase(). The saved yard changes only in the deliver callbacks, which then bring
 * the display up to date.
 */
#include "yard/shops/track_and_engineer_shops.h"

#include "model/tables/prices.h"
#include "yard/current_yard.h"
#include "yard/rail_yard.h"
#include "yard/shops/purchase.h"

namespace quorvel {
namespace {

/// Where the camera goes to show a new track of the second level.
constexpr double SECOND_LEVEL_VIEW = -600;

void buyNewTrack(RailYard& yard) {
    // Read before the track is added, the old count is also the index of the new row: with four
    // tracks, the new one is row 4, the first of the second level.
    const int row = currentYard().tracks;
    Saved::add_track(currentYard().name);
    yard.updateRailyard();
    // The last row, ROWS - 1, leaves the camera where it is. An index equal to ROWS is no further
    // row but the junction.
    if (row >= TRACKS_PER_LEVEL && row < TrackRows::ROWS - 1)
        yard.world.moveTo(scaleValue(SECOND_LEVEL_VIEW));
    if (row == TrackRows::ROWS) yard.onJunctionOpened();
}

void hireEngineer(RailYard& yard) {
    Saved::hire_engineer(currentYard().name);
    yard.refreshHud();
}

}  // namespace

void addTrackPopup(RailYard& yard) {
    yard.closePopup();
    const int tracks = currentYard().tracks;
    if (tracks >= MAX_TRACKS) {
        yard.popups.show({.body = "Your Rail Yard already has the\nmaximum quantity of tracks"});
        return;
    }
    // Entry 0 is the price of the first track. The check above keeps the index below MAX_TRACKS.
    const int price = TRACKS_PRICES.at(tracks);
    confirmPurchase(
        yard, {.question = tracks == MAX_TRACKS - 1 ? "Are you sure you want\nto buy Short Line Junction?"
                                                    : "Are you sure you want\nto buy new tracks?",
               .price = price,
               .sound = "iron crossbar small engage 02",
               .deliver = [&yard] { buyNewTrack(yard); },
               .refusal = notEnoughCoinsFor(price)});
}

void addEngineerPopup(RailYard& yard) {
    yard.closePopup();
    const int engineers = currentYard().engineers;
    if (engineers >= MAX_ENGINEERS) {
        // A size smaller than usual keeps "the" on the first line.
        yard.popups.show(
            {.body = "Your Rail Yard already hires the\nmaximum number of engineers", .bodyPoints = 20});
        return;
    }
    const int price = ENGINEER_PRICES.at(engineers);
    confirmPurchase(yard, {.question = "Are you sure you want\nto hire an engineer?",
                           .price = price,
                           .sound = "clear throat 03",
                           .deliver = [&yard] { hireEngineer(yard); },
                           .refusal = notEnoughCoinsFor(price)});
}

}  // namespace quorvel
