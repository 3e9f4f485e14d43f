/*
 * Opens the state map or the destination map as a popup, once the current yard has been found
 * among the model's offers; otherwise a notice takes the map's place. Both maps pass through
 * makeRoomFor, which clears the screen and remembers the kind, so that a map can tell whether it
 * follows one of its own kind.
 */
#include "yard/maps/yard_maps.h"

#include "widgets/asset_model.h"
#include "yard/current_yard.h"
#include "yard/maps/destination_map.h"
#include "yard/maps/state_map.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr std::string_view NO_YARD_DATA = "The data of this rail yard has not been loaded.";

// Returns the first offer whose given member equals the value, or null. The pointer leads into the
// model's own collection, not to a copy.
const RailYardConfiguration* findOffer(std::string RailYardConfiguration::*field, std::string_view value) {
    const auto& offers = model().rail_yards_collection;
    const auto found = std::ranges::find(offers, value, field);
    return found == offers.end() ? nullptr : &*found;
}

}  // namespace

void YardMaps::showStateMap() {
    playClick();
    const RailYardConfiguration* current = findOffer(&RailYardConfiguration::state, currentYard().state);
    if (!current) return showUnavailable(NO_YARD_DATA);
    // Two state maps in a row keep the zoom; a destination map between them resets it to
    // STATE_MAP_ZOOM.
    if (!makeRoomFor(Kind::state)) _stateMapZoom = STATE_MAP_ZOOM;
    _yard.popups.add<StateMap>(_yard, *current, _stateMapZoom);
}

void YardMaps::showDestinationMap(const std::string& locomotiveId) {
    const LocomotiveRecord* locomotive = Saved::get_locomotive_by_id(locomotiveId);
    if (!locomotive) return;
    const RailYardConfiguration* place = findOffer(&RailYardConfiguration::location, currentYard().name);
    if (!place) return showUnavailable(NO_YARD_DATA);
    const bool isReopened = makeRoomFor(Kind::destination);
    _yard.popups.add<DestinationMap>(_yard, *place, *locomotive, isReopened);
}

void YardMaps::showUnavailable(std::string_view reason) {
    _yard.popups.show({.title = "Map unavailable",
                       .body = std::string(reason) + " Try to reload application.",
                       .bodyPoints = 18,
                       .buttons = {_yard.popups.dismissButton()}});
}

bool YardMaps::makeRoomFor(Kind kind) {
    _yard.closePopup();
    _yard.hideHud();
    _yard.popups.dim();
    // The exchange yields the previous kind, which is compared after the new one has been stored.
    return std::exchange(_lastKind, kind) == kind;
}

}  // namespace quorvel
