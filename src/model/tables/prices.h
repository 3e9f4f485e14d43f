#pragma once

#include <array>
#include <string_view>

#include "model/tables/find_row.h"

namespace quorvel {

/// The price of a yard's next track, by the number of tracks it has.
inline constexpr std::array TRACKS_PRICES{0, 1000, 2000, 3000, 10000, 15000, 20000, 30000, 50000};
inline constexpr int MAX_TRACKS = TRACKS_PRICES.size();

/// The price of a yard's next engineer, by the number of engineers it has.
inline constexpr std::array ENGINEER_PRICES{1000, 1200, 2000, 3000, 5000, 10000, 15000, 20000};
inline constexpr int MAX_ENGINEERS = ENGINEER_PRICES.size();

// A horn's id is the name the player sees and the name of its sound.
inline constexpr std::string_view HORN_ID_LESLIE_S5T = "Leslie S5T";
inline constexpr std::string_view HORN_ID_LESLIE_RS5T = "Leslie RS5T";
inline constexpr std::string_view HORN_ID_NATHAN_P3 = "Nathan P3";
inline constexpr std::string_view HORN_ID_NATHAN_K3LA = "Nathan K3LA";
inline constexpr std::string_view HORN_ID_NATHAN_K5LA = "Nathan K5LA";

struct HornTableRow {
    std::string_view id;
    int price;
};

inline constexpr std::array HORNS{
    HornTableRow{HORN_ID_LESLIE_S5T, 3100},  HornTableRow{HORN_ID_LESLIE_RS5T, 4000},
    HornTableRow{HORN_ID_NATHAN_P3, 4200},   HornTableRow{HORN_ID_NATHAN_K3LA, 5000},
    HornTableRow{HORN_ID_NATHAN_K5LA, 6500},
};

constexpr const HornTableRow* findHorn(std::string_view id) {
    return findRow(HORNS, &HornTableRow::id, id);
}

}  // namespace quorvel
