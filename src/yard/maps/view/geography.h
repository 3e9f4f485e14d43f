#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace quorvel {

struct MapPath {
    std::vector<Point> points;
    Rect bounds;
};

struct Place {
    enum Kind { state, metropolis, city, town, KINDS };

    std::string name;
    Point position;
    Kind kind = town;
    /// From this zoom on the name has room.
    double minZoom = 0;
};

/// What the map knows of the land. Positions are in the world's square.
struct Geography {
    enum Layer { water, rivers, countyLines, stateLines, countryLines, LAYERS };

    Rect extent;
    std::array<std::vector<MapPath>, LAYERS> layers;
    /// The most important first.
    std::vector<Place> places;

    /// Reads what art/map/geography_file.py writes. Empty if the bytes are anything else.
    static std::optional<Geography> decode(std::string_view bytes);
};

}  // namespace quorvel
