#pragma once

#include "model/remote/entities.h"
#include "yard/maps/map_screen.h"

namespace quorvel {

/// Every yard on offer, to switch to or to buy.
class StateMap final : public MapScreen {
public:
    /// `zoom` is where it opens, and follows the player's zooming for the next time.
    StateMap(RailYard& yard, const RailYardConfiguration& current, double& zoom);

private:
    void onMarkerTouched(const MapMarker& marker) override;
    void garbage() override;
    void showOffer(const RailYardConfiguration& offer);

    /// A copy, as the model's list may still grow.
    const std::vector<RailYardConfiguration> _offers;
    double& _zoom;
};

}  // namespace quorvel
