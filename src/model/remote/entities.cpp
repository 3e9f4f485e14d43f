/*
 * Turns the backend's JSON into a Configuration or a RailYardConfiguration. Each parser starts
 * from a struct holding its defaults and lets Fields overwrite only what has a fitting value, so a
 * partial answer still gives a usable result. Parsing throws nothing: malformed text becomes a
 * discarded value, which ends as an empty optional. The destinations of a yard are read by the
 * same Fields, one nested object at a time.
 */
#include "model/remote/entities.h"

#include <nlohmann/json.hpp>

#include "model/tables/states.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;

struct Range {
    double lowest;
    double highest;
};

// The upper end is the largest int, so an amount that passes can be cast to an int field without
// overflow.
constexpr Range AMOUNT{0, std::numeric_limits<int>::max()};
constexpr Range DURATION{0, 365 * MS_PER_DAY};
constexpr Range LATITUDE{-90, 90};
constexpr Range LONGITUDE{-180, 180};
constexpr Range ZOOM{0, 22};

/// Fills fields from a JSON object, leaving alone those that it has no fitting value for.
class Fields {
public:
    // Keeps a reference only, so the JSON value must outlive this reader.
    explicit Fields(const Json& object) : _object(object) {}

    void read(const char* key, std::string& field) const {
        if (const Json& value = at(key); value.is_string()) field = value.get<std::string>();
    }

    void read(const char* key, bool& field) const {
        if (const Json& value = at(key); value.is_boolean()) field = value.get<bool>();
    }

    template <class Number>
    void read(const char* key, Number& field, Range range) const {
        // The range is checked on the double, before the cast: a price of 3e9 is refused and the
        // old one kept, while 2.9 stars are cut to 2. A number written as a string is refused too.
        const Json& value = at(key);
        if (!value.is_number()) return;
        const auto number = value.get<double>();
        if (number >= range.lowest && number <= range.highest) field = static_cast<Number>(number);
    }

    // Appends to what the field already holds. An item that is not an object yields an entry
    // without a name and is dropped like any nameless one.
    void read(const char* key, std::vector<DestinationEntry>& field) const {
        const Json& list = at(key);
        if (!list.is_array()) return;
        for (const Json& item : list) {
            if (auto entry = Fields(item).destination(); !entry.name.empty())
                field.push_back(std::move(entry));
        }
    }

private:
    // A missing key gives a shared null, which fails the type test of every read and so leaves the
    // field alone. The same happens for each key if the value is not an object, because find then
    // returns end. The null is static because a reference to it is returned.
    const Json& at(const char* key) const {
        static const Json absent;
        const auto found = _object.find(key);
        return found == _object.end() ? absent : *found;
    }

    DestinationEntry destination() const {
        DestinationEntry entry;
        read("name", entry.name);
        read("lat", entry.lat, LATITUDE);
        read("lng", entry.lng, LONGITUDE);
        read("time", entry.time, DURATION);
        read("award_coins", entry.award_coins, AMOUNT);
        read("req_yard_score", entry.req_yard_score, AMOUNT);
        read("req_stars", entry.req_stars, AMOUNT);
        return entry;
    }

    const Json& _object;
};

}  // namespace

// Steam leaves the switch for the last return, so a value outside the cases also gets a zoom.
double RailYardConfiguration::zoomFor(LocomotiveType type) const {
    switch (type) {
        case LOCO_TYPE_SWITCHER: return switchers_zoom;
        case LOCO_TYPE_ROAD_SWITCHER: return rswitchers_zoom;
        case LOCO_TYPE_PASSENGER: return passengers_zoom;
        case LOCO_TYPE_STEAM: break;
    }
    return steam_zoom;
}

// Passenger locomotives have no list of their own and share that of the road switchers.
const std::vector<DestinationEntry>& RailYardConfiguration::destinationsFor(LocomotiveType type) const {
    if (type == LOCO_TYPE_SWITCHER) return switchers_destinations;
    return type == LOCO_TYPE_STEAM ? steams_destinations : road_switchers_destinations;
}

std::optional<Configuration> parseConfiguration(std::string_view json) {
    const Json object = Json::parse(json, nullptr, false);
    // An array or a bare number is refused here, but an empty object passes and gives a
    // configuration made of defaults.
    if (!object.is_object()) return std::nullopt;

    const Fields fields(object);
    Configuration config;
    fields.read("version", config.version);
    fields.read("credits", config.credits);
    fields.read("credits_photo", config.credits_photo);
    fields.read("kickstarter_osl", config.kickstarter_osl);
    fields.read("kickstarter_osl_url", config.kickstarter_osl_url);
    fields.read("main_building_upgrade_time_level_2", config.main_building_upgrade_time_level_2, DURATION);
    fields.read("main_building_upgrade_time_level_3", config.main_building_upgrade_time_level_3, DURATION);
    fields.read("north_tower_upgrade_time_level_2", config.north_tower_upgrade_time_level_2, DURATION);
    fields.read("north_tower_upgrade_time_level_3", config.north_tower_upgrade_time_level_3, DURATION);
    fields.read("south_tower_upgrade_time_level_2", config.south_tower_upgrade_time_level_2, DURATION);
    fields.read("south_tower_upgrade_time_level_3", config.south_tower_upgrade_time_level_3, DURATION);
    return config;
}

std::optional<RailYardConfiguration> parseRailYardConfiguration(std::string_view json) {
    const Json object = Json::parse(json, nullptr, false);
    // No object check is needed: from anything else Fields reads nothing, so state and location
    // stay empty and the test below refuses the yard.
    const Fields fields(object);
    RailYardConfiguration yard;
    fields.read("state", yard.state);
    fields.read("location", yard.location);
    if (yard.state.empty() || yard.location.empty()) return std::nullopt;

    // The row must be copied after the state is known and before the remaining reads, which may
    // override it. A served latitude of 95 is out of range and so leaves the row's. A state
    // without a row starts from the struct's defaults, with a price no smaller than the largest
    // int.
    if (const auto* row = findState(yard.state)) {
        yard.lat = row->lat;
        yard.lng = row->lng;
        yard.multiplier = row->multiplier;
        yard.price = row->yardPrice;
    }
    fields.read("lat", yard.lat, LATITUDE);
    fields.read("lng", yard.lng, LONGITUDE);
    fields.read("multiplier", yard.multiplier, AMOUNT);
    fields.read("price", yard.price, AMOUNT);
    fields.read("switchers_zoom", yard.switchers_zoom, ZOOM);
    fields.read("rswitchers_zoom", yard.rswitchers_zoom, ZOOM);
    fields.read("passengers_zoom", yard.passengers_zoom, ZOOM);
    fields.read("steam_zoom", yard.steam_zoom, ZOOM);
    fields.read("switchers_destinations", yard.switchers_destinations);
    fields.read("road_switchers_destinations", yard.road_switchers_destinations);
    fields.read("steams_destinations", yard.steams_destinations);
    return yard;
}

}  // namespace quorvel
