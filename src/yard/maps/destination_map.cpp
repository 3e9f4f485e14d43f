/*
 * Shows a map on which the player picks a work for one locomotive and sends it off. The
 * constructor settles the destinations, may draw one of them as the chest's place, and then lays
 * the markers. A touched destination fills the panel and, if its work is unlocked, brings a depart
 * button. Departing closes the popup, writes the work to the save and then has the yard lay out
 * its trains again.
 */
#include "yard/maps/destination_map.h"

#include "engine/core/format.h"
#include "model/scores.h"
#include "train/locomotive_models.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "yard/current_yard.h"
#include "yard/hud/badge.h"
#include "yard/maps/work_panel.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double HOME_ICON_SCALE = 0.3;
constexpr double CHEST_ICON_SCALE = 0.5;
// In points, the places from the screen's top right corner.
constexpr double CHEST_WIDTH = 170;
constexpr Point STARS_PLACE{-145, 80};
constexpr Point YARD_SCORE_PLACE{-280, 15};
constexpr double DEPART_Y = 295;

std::string homeSnippet(LocomotiveType type, bool isReopened) {
    // A switcher gets the shunting text even on a reopened map; the other types get it only on the
    // first opening.
    if (type == LOCO_TYPE_SWITCHER || !isReopened) return "Ready for shunting";
    return type == LOCO_TYPE_STEAM ? "Where is a coal?" : "Ready for transport";
}

Point fromTopRight(Point points) {
    // The offsets are negative in x: -145 stands 145 points left of the right edge.
    return Point{screenWidth(), 0} + scaleValue(points);
}

}  // namespace

DestinationMap::DestinationMap(RailYard& yard, const RailYardConfiguration& place,
                               const LocomotiveRecord& locomotive, bool isReopened)
    : MapScreen(yard, "Set direction:", STREET_MAP,
                {projectToWorld(place.lat, place.lng), place.zoomFor(locomotive.type)}),
      _locomotiveId(locomotive.id),
      _destinations(place.destinationsFor(locomotive.type)) {
    yard.cash.calculateMultipliers(_locomotiveId);
    // A steam locomotive's first map has no chest. The chest is kept as a pointer into the
    // destinations, so that list must not change while the map lives.
    if (isReopened || locomotive.type != LOCO_TYPE_STEAM) {
        if (const auto index = drawChestPlace(_destinations.size())) _chest = &_destinations[*index];
    }
    addHomeMarker(place, locomotive, isReopened);
    addDestinationMarkers();
    addYardScore();
    STARS_COUNTER().setPosition(fromTopRight(STARS_PLACE));
    showNoWork(panel(), locomotive.model);
}

void DestinationMap::addYardScore() {
    auto& badge = add<Badge>("yard-score", Height{70}, 18);
    badge.setText(formatReal(calculateYardScore()));
    badge.setPosition(fromTopRight(YARD_SCORE_PLACE));
}

void DestinationMap::addHomeMarker(const RailYardConfiguration& place, const LocomotiveRecord& locomotive,
                                   bool isReopened) {
    const LocomotiveModel::Look& look = ownedModel(locomotive.model).picture;
    view().addMarker({.name = std::string(HOME_MARKER),
                      .position = projectToWorld(place.lat, place.lng),
                      .icon = MarkerIcon::reduced(Picture(look.texture, look.width), HOME_ICON_SCALE),
                      .title = locomotive.model,
                      .snippet = homeSnippet(locomotive.type, isReopened),
                      .caption = place.location});
}

void DestinationMap::addDestinationMarkers() {
    const MarkerIcon unlocked = MarkerIcon::greenPin();
    const MarkerIcon locked = MarkerIcon::redPin();
    for (const DestinationEntry& entry : _destinations) {
        MarkerOptions marker{.name = entry.name, .position = projectToWorld(entry.lat, entry.lng)};
        // Compares addresses, so the loop has to go by reference; a copied entry would never be
        // the chest.
        if (&entry == _chest) {
            marker.icon = MarkerIcon::reduced(Picture("claim-chest-closed", CHEST_WIDTH), CHEST_ICON_SCALE);
            marker.title = CHEST_TITLE;
        } else {
            marker.icon = TimedWork::to(entry, _yard.earnings()).isUnlocked() ? unlocked : locked;
            marker.title = marker.caption = entry.name;
        }
        view().addMarker(std::move(marker));
    }
}

void DestinationMap::onMarkerTouched(const MapMarker& marker) {
    // The button belongs to the marker touched before, so it goes first, even when the new one is
    // locked or is the home marker, which matches no destination and leaves the panel as it was.
    _departButton.dispose();
    const auto entry = std::ranges::find(_destinations, marker.name, &DestinationEntry::name);
    if (entry == _destinations.end()) return;

    const bool isChest = &*entry == _chest;
    const TimedWork work = isChest ? TimedWork::chestRun() : TimedWork::to(*entry, _yard.earnings());
    isChest ? showChestRun(panel(), work) : showWork(panel(), work);
    if (!work.isUnlocked()) return;
    _departButton = addPanelButton(panel(), DEPART_Y, "Depart", Button::SMALL_GREEN);
    // The work is copied into the handler, as the local ends with this call.
    _departButton->onClick([this, work] { depart(work); });
}

void DestinationMap::depart(const TimedWork& work) {
    _yard.closePopup();
    // Looked up afresh by id, since the record may have changed while the map was open. If the
    // locomotive is gone or already out, nothing is paid or saved.
    const LocomotiveRecord* locomotive = Saved::get_locomotive_by_id(_locomotiveId);
    if (!locomotive || !locomotive->isInYard) return;

    playSound("reveal_bright_01");
    {
        const SaveTransaction departure;
        // The record has room for one work's pay, so a coin that still waits is collected now.
        if (locomotive->waitingEarnings != 0) {
            const ATrain* train = _yard.fleet.find(_locomotiveId);
            // The coins start from the locomotive, or from the middle of the screen if the fleet
            // doesn't have it.
            _yard.cash.giveCash(locomotive->waitingEarnings,
                                train ? train->screenBounds().center() : screenCenter());
        }
        Saved::update_stars(-work.requiredStars);
        // Cleared before the new pay goes in. With 200 waiting and a work worth 500, the 200 are
        // given now and 500 are left on the record.
        Saved::reset_locomotive_waiting_earnings(_locomotiveId);
        Saved::update_locomotive_waiting_earnings(_locomotiveId, work.coins);
        // Saves the moment of return and not the duration: a work of 60000 ms ends one minute from
        // now.
        Saved::add_locomotive_to_work_list(_locomotiveId, nowMs() + work.milliseconds, work.destination);
    }
    // Comes after the transaction's block, so the trains are laid out once the departure is
    // complete.
    _yard.fleet.layoutTrainsInRailYard();
    _yard.hud.pulseEngineer();
}

}  // namespace quorvel
