#pragma once

#include "model/saved/records.h"
#include "yard/maps/map_screen.h"
#include "yard/maps/timed_work.h"

namespace quorvel {

/// Where one locomotive can be sent. The fleet may be rebuilt while it is open, so it keeps only the id.
class DestinationMap final : public MapScreen {
public:
    static constexpr std::string_view HOME_MARKER = "home-marker";
    static constexpr std::string_view CHEST_TITLE = "Chest";

    /// `isReopened`: the last map of this visit to the yard was a destination map too.
    DestinationMap(RailYard& yard, const RailYardConfiguration& place, const LocomotiveRecord& locomotive,
                   bool isReopened);

private:
    void addYardScore();
    void addHomeMarker(const RailYardConfiguration& place, const LocomotiveRecord& locomotive,
                       bool isReopened);
    void addDestinationMarkers();
    void onMarkerTouched(const MapMarker& marker) override;
    void depart(const TimedWork& work);

    const std::string _locomotiveId;
    const std::vector<DestinationEntry> _destinations;
    /// The one whose place the chest has taken, or null.
    const DestinationEntry* _chest = nullptr;
    Ref<Button> _departButton;
};

}  // namespace quorvel
