/*
 * Lists the states of the game, each with its yard, the prices of the yard and of a contract, a
 * multiplier, the capital and a map position. findState looks a row up by the state's name and
 * returns a pointer into the constant table, which stays valid for the whole run. Not every state
 * of the country has a row, so callers have to handle null.
 */
#pragma once

#include <array>
#include <string_view>

#include "model/tables/find_row.h"

namespace quorvel {

// The rows below are filled by position. Swapping two fields of the same type, such as lat and lng
// or name and yard, would still compile and quietly mix up the data.
struct StateTableRow {
    std::string_view name;
    // No two rows share a yard name, and this must stay so: add_yard recognises a saved yard by
    // its name alone and would ignore a second one with the same name.
    std::string_view yard;
    // A whole number. A fraction put here by mistake, say a multiplier of 1.2 one place too early,
    // is a narrowing conversion in braces and does not compile.
    int yardPrice;
    // Lies between 1, the most common value, and 3.3 for Nebraska.
    double multiplier;
    /// Where the state's wood contracts deliver.
    std::string_view capital;
    // Separate from yardPrice and far lower: Ohio asks 394000 for the yard and 50000 for a
    // contract.
    int contractPrice;
    // Degrees with decimals, north positive. The longitude after it is negative in every row,
    // since west of Greenwich counts as negative.
    double lat;
    double lng;
};

// Naming the row type in to_array lets each row be a bare braced list, and the length follows from
// the rows. They are in alphabetical order for the reader; the lookup goes from first to last and
// does not depend on it.
inline constexpr auto STATES = std::to_array<StateTableRow>({
    {"Alabama", "Boyles Yard", 2000000, 3, "Montgomery", 100000, 32.318231, -86.902298},
    {"Arkansas", "North Little Rock", 461000, 1.2, "Little Rock", 59000, 35.20105, -91.831833},
    {"California", "Davis Yard", 1200000, 2, "Sacramento", 80000, 36.778261, -119.417932},
    {"Colorado", "36th Street Yard", 420000, 1.1, "Denver", 58000, 39.550051, -105.782067},
    {"Connecticut", "Cedar Hill Yard", 1100000, 1.9, "Hartford", 72000, 41.603221, -73.087749},
    {"Delaware", "Edgemoor Yard", 405000, 1, "Dover", 50000, 38.910832, -75.52767},
    {"Florida", "Hialeah Yard", 374000, 1, "Tallahassee", 50000, 27.664827, -81.515754},
    {"Georgia", "North Avenue Yard", 1160000, 2, "Atlanta", 80000, 32.165622, -82.900075},
    {"Idaho", "Hauser Yard", 468000, 1.3, "Boise", 62000, 44.068202, -114.742041},
    {"Illinois", "Irondale Yard", 1200000, 2.1, "Springfield", 83000, 40.633125, -89.398528},
    {"Indiana", "Avon Yard", 540000, 1.4, "Indianapolis", 68000, 40.267194, -86.134902},
    {"Iowa", "Council Bluffs Yard", 2000000, 3, "Des Moines", 100000, 41.878003, -93.097702},
    {"Kansas", "Armourdale Yard", 380000, 1, "Topeka", 50000, 39.011902, -98.484246},
    {"Kentucky", "Russell Yard", 546000, 1.4, "Frankfort", 68000, 37.839333, -84.270018},
    {"Louisiana", "Avondale Yard", 420000, 1.1, "Baton Rouge", 57000, 30.984298, -91.962333},
    {"Maine", "Bangor", 520000, 1.2, "Augusta", 59000, 45.253783, -69.445469},
    {"Maryland", "Penn Mary Yard", 435000, 1.1, "Annapolis", 54000, 39.045755, -76.641271},
    {"Massachusetts", "Readville", 380000, 1, "Boston", 50000, 42.407211, -71.382437},
    {"Michigan", "Livernois Yard", 470000, 1.1, "Lansing", 55000, 44.314844, -85.602364},
    {"Minnesota", "Northtown Yard", 422000, 1, "Saint Paul", 50000, 46.729553, -94.6859},
    {"Missouri", "Birmingham", 389000, 1, "Jefferson City", 50000, 37.964253, -91.831833},
    {"Nebraska", "Bailey Yard", 3000000, 3.3, "Lincoln", 150000, 41.492537, -99.901813},
    {"New Hampshire", "Nashua Yard", 494000, 1, "Concord", 50000, 43.193852, -71.572395},
    {"New Jersey", "South Kearney", 424000, 1, "Trenton", 50000, 40.058324, -74.405661},
    {"New York", "Hillside Facility", 2100000, 3.1, "New York", 120000, 40.712775, -74.005973},
    {"North Carolina", "Charlotte Yard", 400000, 1, "Raleigh", 50000, 35.759573, -79.0193},
    {"Ohio", "Middletown Yard", 394000, 1, "Columbus", 50000, 40.417287, -82.907123},
    {"Oklahoma", "Nowers Yard", 405000, 1, "Oklahoma City", 50000, 35.007752, -97.092877},
    {"Oregon", "Willbridge Yard", 442000, 1.1, "Salem", 57000, 43.804133, -120.554201},
    {"Pennsylvania", "Enola Yard", 1200000, 2, "Harrisburg", 80000, 41.203322, -77.194525},
    {"Rhode Island", "Davisville Yard", 400000, 1, "Providence", 50000, 41.580095, -71.477429},
    {"Tennessee", "Johnston Yard", 380000, 1, "Nashville", 50000, 35.517491, -86.580447},
    {"Texas", "Davidson Yard", 1200000, 2.2, "Austin", 90000, 31.968599, -99.901813},
    {"Virginia", "Lamberts Point", 420000, 1.1, "Richmond", 54000, 37.431573, -78.656894},
    {"Washington", "Balmer Yard", 400000, 1, "Washington", 50000, 38.907192, -77.036871},
    {"West Virginia", "Bluefield Yard", 199000, 1, "Charleston", 50000, 37.270964, -81.22097},
    {"Wisconsin", "Butler Yard", 1200000, 2.4, "Madison", 93000, 43.78444, -88.787868},
});

/// Null for a state that has no row.
constexpr const StateTableRow* findState(std::string_view name) {
    // Only the name column is searched, and exactly: "Ohio" finds its row, while "ohio",
    // "Middletown Yard" and "Montana" give null.
    return findRow(STATES, &StateTableRow::name, name);
}

}  // namespace quorvel
