/*
 * Chooses the row, the direction and the running time for a guest train. chooseGuestEntry()
 * prefers first-level rows that have no berth; only if there are none does it turn to the places
 * of locomotives that are out working, and if that fails too it returns nothing. entryBy() then
 * settles from which side the guest comes.
 */
#include "yard/visitors/guest_entry.h"

#include "engine/core/random.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr double FREE_TRACK_SECONDS = 16;

/// The running times that stop a guest short of an absent switcher's place. 0 means not from that side.
struct Approach {
    int row;
    Piece piece;
    double fromUpperRight;
    double fromLowerLeft;
};

constexpr auto APPROACHES = std::to_array<Approach>({
    {0, Piece::left_track_2, 19, 0},
    {0, Piece::left_track_1, 12, 0},
    {0, Piece::middle_track, 7, 13},
    {1, Piece::left_track_1, 12, 0},
    {1, Piece::middle_track, 8, 11},
    {2, Piece::right_track_1, 0, 16},
    {2, Piece::middle_track, 8, 11},
    {3, Piece::right_track_1, 0, 16},
});

GuestEntry entryBy(const Approach& approach) {
    // A zero from the lower left forces forward, and a zero from the upper right forces backward.
    // Where both times are set, as in 7 and 13 for the middle of row 0, chance picks forward with
    // 7 or backward with 13.
    const bool comesForward = approach.fromLowerLeft == 0 || (approach.fromUpperRight > 0 && rng().chance());
    return comesForward ? GuestEntry{approach.row, Direction::forward, approach.fromUpperRight}
                        : GuestEntry{approach.row, Direction::backward, approach.fromLowerLeft};
}

}  // namespace

std::optional<GuestEntry> chooseGuestEntry(const Fleet& fleet, int tracks) {
    std::vector<Approach> candidates;
    for (int row = 0; row < std::min(tracks, TRACKS_PER_LEVEL); ++row) {
        if (std::ranges::count(fleet.berths(), row, &Fleet::Berth::row) > 0) continue;
        candidates.push_back({row, Piece::middle_track, FREE_TRACK_SECONDS, FREE_TRACK_SECONDS});
    }
    if (candidates.empty()) {
        std::ranges::copy_if(APPROACHES, std::back_inserter(candidates), [&](const Approach& approach) {
            return std::ranges::any_of(fleet.berths(), [&](const Fleet::Berth& berth) {
                return berth.row == approach.row && berth.piece == approach.piece && berth.train->isWorking();
            });
        });
    }
    if (candidates.empty()) return std::nullopt;
    return entryBy(rng().pick(candidates));
}

}  // namespace quorvel
