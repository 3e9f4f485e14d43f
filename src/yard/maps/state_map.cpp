/*
 * Shows each yard on offer as a pin and the terms of the chosen one in the panel. The state's name
 * ties everything together: it names the marker, leads a touch back to the offer and finds the
 * owned yard in the save. showOffer() then offers either to select or to buy, and both end by
 * switching the game to the rail yard state.
 */
#include "yard/maps/state_map.h"

#include "engine/core/format.h"
#include "model/navigator.h"
#include "widgets/asset_model.h"
#include "widgets/counters.h"
#include "widgets/layout.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

// In points.
constexpr double LINE_SIZE = 18;
constexpr double STATE_Y = 15;
constexpr double YARD_Y = 50;
constexpr double MULTIPLIER_Y = 85;
constexpr double PRICE_Y = 140;
constexpr double BUTTON_Y = 210;

// Gives the first owned yard in that state, or null. The result points into the saved collection,
// so it is good only while that entry stays in place.
const YardRecord* ownedYardIn(std::string_view state) {
    const Yards& yards = Saved::get_yards_collection();
    const auto found = std::ranges::find(yards, state, &YardRecord::state);
    return found == yards.end() ? nullptr : &*found;
}

void selectYard(const YardRecord& yard) {
    Saved::set_current_yard(yard.name);
    game().setState(APP_STATE_RAILYARD);
}

void buyYard(const RailYardConfiguration& offer) {
    // The exact price is enough: 500 coins buy a yard for 500. With less, nothing changes and the
    // map stays open.
    if (Saved::get_coins() < offer.price) return;
    {
        // The payment, the new yard and the switch to it belong to one transaction, whose block
        // closes before the game changes state.
        const SaveTransaction purchase;
        Saved::update_coins(-offer.price);
        Saved::add_yard(offer.location, offer.state);
        Saved::set_current_yard(offer.location);
    }
    playSound("success_sound_exploding_glass_01");
    game().setState(APP_STATE_RAILYARD);
}

}  // namespace

StateMap::StateMap(RailYard& yard, const RailYardConfiguration& current, double& zoom)
    : MapScreen(yard, "United States Rail Yards:", HYBRID_MAP,
                {projectToWorld(current.lat, current.lng), zoom}),
      _offers(model().rail_yards_collection),
      _zoom(zoom) {
    // MapScreen::garbage() makes it visible again.
    STARS_COUNTER().visible = false;
    // Both pins are painted once, before the loop, and not again for each offer.
    const MarkerIcon owned = MarkerIcon::greenPin();
    const MarkerIcon forSale = MarkerIcon::redPin();
    for (const RailYardConfiguration& offer : _offers) {
        const bool isOwned = ownedYardIn(offer.state);
        view().addMarker({.name = offer.state,
                          .position = projectToWorld(offer.lat, offer.lng),
                          .icon = isOwned ? owned : forSale,
                          .title = offer.state,
                          .snippet = offer.location,
                          .isForemost = isOwned});
    }
    // `current` must be one of the offers, as its marker is looked up by its state.
    view().openInfoWindow(*view().findMarker(current.state));
    showOffer(current);
}

void StateMap::onMarkerTouched(const MapMarker& marker) {
    // The search finds an offer, since the markers got their names from this same unchanging list.
    showOffer(*std::ranges::find(_offers, marker.name, &RailYardConfiguration::state));
}

void StateMap::garbage() {
    MapScreen::garbage();
    // Writes to the caller's variable, which therefore has to outlive the map.
    _zoom = view().viewport().zoom;
}

void StateMap::showOffer(const RailYardConfiguration& offer) {
    // Without this the rows of the offer shown before would stay under the new ones.
    panel().clear();
    addPanelLine(panel(), STATE_Y, LINE_SIZE, offer.state);
    addPanelLine(panel(), YARD_Y, LINE_SIZE, offer.location).setColor(GOLD);
    addPanelLine(panel(), MULTIPLIER_Y, LINE_SIZE, "Earnings Multiplier: x" + formatReal(offer.multiplier));

    if (const YardRecord* owned = ownedYardIn(offer.state)) {
        addPanelButton(panel(), BUTTON_Y, "Select", Button::SMALL).onClick([owned] { selectYard(*owned); });
    } else {
        addPanelPrice(panel(), PRICE_Y, offer.price);
        // The handler keeps its own copy, because the constructor passes the caller's `current`
        // here and not an entry of `_offers`.
        addPanelButton(panel(), BUTTON_Y, "Buy", Button::SMALL_GREEN).onTap([offer] { buyYard(offer); });
    }
}

}  // namespace quorvel
