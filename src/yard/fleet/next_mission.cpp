/*
 * Steps a ring of states one place past the last one saved for the locomotive's family.
 */
#include "yard/fleet/next_mission.h"

#include <span>

#include "yard/current_yard.h"

namespace quorvel {
namespace {

// In a ring of three, place 2 gives (2 + 1) % 3 = 0, the first again; an empty ring is not
// allowed.
AppState chainAfter(AppState last, std::span<const AppState> ring) {
    const auto place = static_cast<std::size_t>(std::ranges::find(ring, last) - ring.begin());
    return ring[(place + 1) % ring.size()];
}

}  // namespace

AppState nextMissionFor(LocomotiveType type) {
    if (type == LOCO_TYPE_STEAM) return APP_STATE_RAILYARD;
    if (type == LOCO_TYPE_SWITCHER)
        return chainAfter(Saved::get_last_played_mission_on_switcher(), SWITCHER_CHAINS);
    return chainAfter(Saved::get_last_played_mission_on_road_switcher(), ROAD_SWITCHER_CHAINS);
}

}  // namespace quorvel
