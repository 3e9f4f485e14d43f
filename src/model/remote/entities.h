#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/wall_clock.h"
#include "model/tables/locomotives.h"

// What the backend serves. The fields bear the names of the JSON keys; one that is missing, of the wrong type
// or out of range keeps its default.
namespace quorvel {

struct Configuration {
    /// The version currently published.
    std::string version;
    std::string credits;
    std::string credits_photo;
    /// Whether to announce the sibling game, and its web page.
    bool kickstarter_osl = false;
    std::string kickstarter_osl_url;

    double main_building_upgrade_time_level_2 = MS_PER_HOUR;
    double main_building_upgrade_time_level_3 = 2 * MS_PER_HOUR;
    double north_tower_upgrade_time_level_2 = 30 * MS_PER_MINUTE;
    double north_tower_upgrade_time_level_3 = MS_PER_HOUR;
    double south_tower_upgrade_time_level_2 = 30 * MS_PER_MINUTE;
    double south_tower_upgrade_time_level_3 = MS_PER_HOUR;
};

struct DestinationEntry {
    std::string name;
    double lat = 0;
    double lng = 0;
    /// How long a work takes, in milliseconds.
    double time = 0;
    /// The base of the work's earnings.
    double award_coins = 0;
    double req_yard_score = 0;
    /// Needed, and paid, when the work starts.
    int req_stars = 0;
};

/// A yard on the map. For a state of the built-in table, that row gives the defaults of place and price.
struct RailYardConfiguration {
    static constexpr double DEFAULT_ZOOM = 7;

    std::string state;
    /// The yard's name.
    std::string location;
    double lat = 0;
    double lng = 0;
    /// Shown in the offer only: earnings follow the built-in table.
    double multiplier = 1;
    /// A yard that lost its price must not be given away.
    int price = std::numeric_limits<int>::max();

    double switchers_zoom = DEFAULT_ZOOM;
    double rswitchers_zoom = DEFAULT_ZOOM;
    double passengers_zoom = DEFAULT_ZOOM;
    double steam_zoom = DEFAULT_ZOOM;

    std::vector<DestinationEntry> switchers_destinations;
    std::vector<DestinationEntry> road_switchers_destinations;
    std::vector<DestinationEntry> steams_destinations;

    double zoomFor(LocomotiveType type) const;
    const std::vector<DestinationEntry>& destinationsFor(LocomotiveType type) const;
};

/// Empty unless the text is a JSON object.
std::optional<Configuration> parseConfiguration(std::string_view json);

/// Empty unless the text is a JSON object that names its state and location. Nameless destinations are left
/// out.
std::optional<RailYardConfiguration> parseRailYardConfiguration(std::string_view json);

}  // namespace quorvel
