/*
 * Works the yard's maps as a player would, with taps and drags on a HeadlessApp. Opening a map
 * ends in waitForMap(), which lets it load and settle; only then can touchMarker() trust the
 * positions it reads, drag a marker into view and tap it. Buying, switching yards and sending
 * locomotives off are built from these steps.
 */
#include "driver/map_steps.h"

#include "driver/player/player.h"
#include "yard/current_yard.h"
#include "yard/maps/destination_map.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double WAIT_SECONDS = 5;
constexpr int MOST_DRAGS = 40;
/// In points: a marker nearer to the edge than this is dragged in before it is tapped.
constexpr double EDGE_MARGIN = 10;

/// Runs on for the names to fade in.
constexpr double FADE_SECONDS = 0.25;

// Drags by at most half the view, centred on its middle, so the finger stays well inside. In a
// view from 0 to 400, a point at x = 700 asks for a shift of -500, which is clamped to -200: the
// finger goes from 300 to 100. A far marker therefore takes several drags.
void dragTowardsMiddle(HeadlessApp& app, const Rect& view, Point point) {
    const Point wanted = view.center() - point;
    const Point offset{std::clamp(wanted.x, -view.width / 2, view.width / 2),
                       std::clamp(wanted.y, -view.height / 2, view.height / 2)};
    app.drag(view.center() - offset * 0.5, view.center() + offset * 0.5);
}

void chooseYard(HeadlessApp& app, std::string_view state, std::string_view button) {
    openStateMap(app);
    touchMarker(app, state);
    app.tap(button);
    // Checked at once, so that a tap which changed nothing is reported here and not as a puzzling
    // failure in a later step.
    if (currentYard().state != state)
        throw DriverError(fmt::format("\"{}\" did not lead to {}", button, state));
    app.tick();
}

}  // namespace

MapView& openStateMap(HeadlessApp& app) {
    app.tap("titleBar");
    return waitForMap(app);
}

MapView& openDestinationMap(HeadlessApp& app, std::string_view locomotiveId) {
    const ATrain* train = app.get<RailYard>().fleet.find(locomotiveId);
    if (!train) throw DriverError(fmt::format("locomotive {} is not in this yard", locomotiveId));
    Player(app).bringIntoView(train->view);
    // A return may have rebuilt the fleet meanwhile.
    app.tap(app.get<RailYard>().fleet.find(locomotiveId)->view);
    app.tap(
        app.waitFor(isSwitcher(*Saved::get_locomotive_by_id(locomotiveId)) ? "Go switching" : "Set transport",
                    WAIT_SECONDS));
    return waitForMap(app);
}

void closeMap(HeadlessApp& app) {
    app.tapAt(app.get("close-button").screenBounds().center());
}

MapView& waitForMap(HeadlessApp& app) {
    // The condition below is tested before runUntil's first tick and already asks for the MapView,
    // so the tap that opens the map needs this tick to take effect.
    app.tick();
    app.runUntil([&] { return app.get<MapView>().isSettled(); }, WAIT_SECONDS);
    app.run(FADE_SECONDS);
    return app.get<MapView>();
}

void touchMarker(HeadlessApp& app, std::string_view name) {
    const MapView& map = app.get<MapView>();
    const MapMarker* marker = map.findMarker(name);
    if (!marker) throw DriverError(fmt::format("the map has no marker \"{}\"", name));

    const Rect view = map.screenBounds().grown(-scaleValue(EDGE_MARGIN));
    // The position is read afresh on each round, because every drag is meant to move the map under
    // the marker. The limit keeps a marker that never comes into view from looping for ever: after
    // 40 drags it is looked for once more, then given up.
    for (int drags = 0; !view.contains(map.screenPositionOf(*marker)); ++drags) {
        if (drags == MOST_DRAGS) throw DriverError(fmt::format("\"{}\" cannot be dragged into view", name));
        dragTowardsMiddle(app, view, map.screenPositionOf(*marker));
    }
    app.tapAt(map.screenPositionOf(*marker));
}

std::string chestMarkerName(HeadlessApp& app) {
    for (const MapMarker* marker : app.get<MapView>().markers()) {
        // The title is what tells the chest apart; the marker's name is still that of a
        // destination, so the result can go straight to departTo().
        if (marker->options.title == DestinationMap::CHEST_TITLE) return marker->name;
    }
    return {};
}

void departTo(HeadlessApp& app, std::string_view destination) {
    touchMarker(app, destination);
    app.tap("Depart");
}

void sendToWork(HeadlessApp& app, std::string_view locomotiveId, std::string_view destination) {
    openDestinationMap(app, locomotiveId);
    departTo(app, destination);
}

void buyYard(HeadlessApp& app, std::string_view state) {
    chooseYard(app, state, "Buy");
}

void switchToYard(HeadlessApp& app, std::string_view state) {
    chooseYard(app, state, "Select");
}

}  // namespace quorvel
