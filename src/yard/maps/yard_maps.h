#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/resource_directory.h"

namespace quorvel {

class RailYard;

/// Opens the yard's two maps, or tells the player why it cannot. An open map is one of the yard's popups.
class YardMaps {
public:
    explicit YardMaps(RailYard& yard) : _yard(yard) {}

    /// Where the map's files are.
    std::filesystem::path folder = resourceDirectory() / "data/map";

    void showStateMap();
    void showDestinationMap(const std::string& locomotiveId);
    /// Closes any map and gives the reason.
    void showUnavailable(std::string_view reason);

private:
    static constexpr double STATE_MAP_ZOOM = 4.7;

    enum class Kind { none, state, destination };

    /// Clears the screen for a map, and tells whether the one before it was of the same kind.
    bool makeRoomFor(Kind kind);

    RailYard& _yard;
    Kind _lastKind = Kind::none;
    double _stateMapZoom = STATE_MAP_ZOOM;
};

}  // namespace quorvel
