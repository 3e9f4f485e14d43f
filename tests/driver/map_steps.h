#pragma once

#include "driver/headless_app.h"
#include "yard/maps/view/map_view.h"

// The yard's maps, played by touches. A step that opens a map starts in the yard with no popup open, and
// whatever cannot be done throws a DriverError.
namespace quorvel {

MapView& openStateMap(HeadlessApp& app);
/// The locomotive needs fuel and a free engineer.
MapView& openDestinationMap(HeadlessApp& app, std::string_view locomotiveId);
void closeMap(HeadlessApp& app);

/// Runs until the map on show has loaded and stands still.
MapView& waitForMap(HeadlessApp& app);
/// Drags the marker into view if need be, and taps it. A marker is named after its state or destination.
void touchMarker(HeadlessApp& app, std::string_view name);
/// The name of the destination whose place the chest has taken on the open map; empty when there is none.
std::string chestMarkerName(HeadlessApp& app);

/// Chooses a destination on the open map and departs. Should the chest be there, it is a chest run.
void departTo(HeadlessApp& app, std::string_view destination);
void sendToWork(HeadlessApp& app, std::string_view locomotiveId, std::string_view destination);

// Both end in that state's yard.
void buyYard(HeadlessApp& app, std::string_view state);
void switchToYard(HeadlessApp& app, std::string_view state);

}  // namespace quorvel
