/*
 * Holds the fixed catalogue of locomotives: the model ids, and a table that gives each ownable
 * model its type, earnings multiplier and price. findLocomotiveModel turns an id, for instance one
 * read from saved progress, into its row. Everything is constexpr, so the rows live as long as the
 * program and pointers to them can be kept.
 */
#pragma once

#include <array>
#include <string_view>

#include "model/named_enum.h"
#include "model/tables/find_row.h"

namespace quorvel {

QUORVEL_NAMED_ENUM(LocomotiveType, LOCO_TYPE_SWITCHER, LOCO_TYPE_ROAD_SWITCHER, LOCO_TYPE_PASSENGER,
                   LOCO_TYPE_STEAM);

// Unscoped, so the names land directly in the namespace and convert to int by themselves. Values
// count up from 0, which makes CARGO 5 and SUPER_LINER 8; inserting a name in the middle renumbers
// those after it.
enum CarriageKind {
    CARRIAGE_CARGO_1,
    CARRIAGE_CARGO_2,
    CARRIAGE_CARGO_3,
    CARRIAGE_CARGO_4,
    CARRIAGE_CARGO_5,
    CARGO,
    WOOD_CARRIAGE,
    WOOD_CARRIAGE_EMPTY,
    SUPER_LINER,
};

// A model's id is the name the player sees and the text that saved progress holds.
inline constexpr std::string_view LOCO_EMD_GP38 = "EMD GP38 AC";
inline constexpr std::string_view LOCO_ALCO_C415 = "ALCO C415";
inline constexpr std::string_view LOCO_RSD_15_ALLIGATOR = "RSD 15 ALLIGATOR";
inline constexpr std::string_view LOCO_ALCO_DH643 = "ALCO DH643";
inline constexpr std::string_view LOCO_EMD_BL2 = "EMD BL2";
inline constexpr std::string_view LOCO_EMD_MP15_DC = "EMD MP15 DC";
inline constexpr std::string_view LOCO_EMD_SD40_2 = "EMD SD40 2";
inline constexpr std::string_view LOCO_EMD_SD50 = "EMD SD50";
inline constexpr std::string_view LOCO_BALDWIN_AS_16 = "BALDWIN AS-16";
inline constexpr std::string_view LOCO_BALDWIN_VO_1000 = "BALDWIN VO-1000";
inline constexpr std::string_view LOCO_GTEL_BIG_BLOWS = "GTEL BIG BLOWS";
// The text differs from the constant's name, and the text is what lookups compare. Changing it
// would leave saved locomotives without a row.
inline constexpr std::string_view LOCO_CENTENNIAL_DD40X = "CENTENNIAL DDA40X";
inline constexpr std::string_view LOCO_BALDWIN_SHARKNOSE_RF_16 = "BALDWIN SHARKNOSE";
inline constexpr std::string_view LOCO_GE_ES44C4 = "GE ES44C4";
inline constexpr std::string_view LOCO_GE_P42_GENESIS = "GE P42 GENESIS";
inline constexpr std::string_view LOCO_F59PHI = "F59PHI";
inline constexpr std::string_view LOCO_EMD_F40PHM_2 = "EMD F40PHM-2";
inline constexpr std::string_view LOCO_BIG_BOY = "THE BIG BOY";

// These are never owned, so they have no row below.
inline constexpr std::string_view LOCO_DR12_8_3000_CENTIPEDE = "DR12-8-3000 CENTIPEDE";
// findLocomotiveModel gives null for this id and its two neighbours, so callers must check before
// they read a price or type.
inline constexpr std::string_view LOCO_NPC = "LOCO_NPC";
inline constexpr std::string_view LOCO_GE_E60 = "LOCO_GE_E60";

// Rows are filled by position, so a new field belongs at the end unless every row is changed with
// it.
struct LocomotiveTableRow {
    std::string_view model;
    LocomotiveType type;
    // Runs from 1 to 3 in the table below. It does not follow the price strictly: 200000 buys 2.5,
    // and 91000 buys 3.
    double earningsMultiplier;
    // May be 0, as for the BALDWIN VO-1000, so a price of 0 does not mean that the row is missing.
    int price;
};

// The length is deduced from the rows, so adding a model takes just its id and one row. Ids must
// stay unique, because a lookup stops at the first match.
inline constexpr std::array LOCOMOTIVES{
    LocomotiveTableRow{LOCO_EMD_GP38, LOCO_TYPE_SWITCHER, 1, 15000},
    LocomotiveTableRow{LOCO_ALCO_C415, LOCO_TYPE_SWITCHER, 1, 16000},
    LocomotiveTableRow{LOCO_RSD_15_ALLIGATOR, LOCO_TYPE_SWITCHER, 1.3, 21700},
    LocomotiveTableRow{LOCO_ALCO_DH643, LOCO_TYPE_SWITCHER, 1.2, 19700},
    LocomotiveTableRow{LOCO_EMD_BL2, LOCO_TYPE_SWITCHER, 1.2, 20300},
    LocomotiveTableRow{LOCO_EMD_MP15_DC, LOCO_TYPE_SWITCHER, 1.1, 17900},
    LocomotiveTableRow{LOCO_EMD_SD40_2, LOCO_TYPE_SWITCHER, 1.4, 23000},
    LocomotiveTableRow{LOCO_EMD_SD50, LOCO_TYPE_SWITCHER, 1.5, 29400},
    LocomotiveTableRow{LOCO_BALDWIN_AS_16, LOCO_TYPE_SWITCHER, 1.3, 21000},
    LocomotiveTableRow{LOCO_BALDWIN_VO_1000, LOCO_TYPE_SWITCHER, 2, 0},
    LocomotiveTableRow{LOCO_GTEL_BIG_BLOWS, LOCO_TYPE_ROAD_SWITCHER, 2.9, 84000},
    LocomotiveTableRow{LOCO_CENTENNIAL_DD40X, LOCO_TYPE_ROAD_SWITCHER, 2, 65000},
    LocomotiveTableRow{LOCO_BALDWIN_SHARKNOSE_RF_16, LOCO_TYPE_ROAD_SWITCHER, 1.8, 49000},
    LocomotiveTableRow{LOCO_GE_ES44C4, LOCO_TYPE_ROAD_SWITCHER, 3, 91000},
    LocomotiveTableRow{LOCO_GE_P42_GENESIS, LOCO_TYPE_PASSENGER, 2.5, 79800},
    LocomotiveTableRow{LOCO_F59PHI, LOCO_TYPE_PASSENGER, 2.7, 80000},
    LocomotiveTableRow{LOCO_EMD_F40PHM_2, LOCO_TYPE_PASSENGER, 2.8, 82000},
    LocomotiveTableRow{LOCO_BIG_BOY, LOCO_TYPE_STEAM, 2.5, 200000},
};

/// Null for a model that cannot be owned.
constexpr const LocomotiveTableRow* findLocomotiveModel(std::string_view model) {
    // The match is exact, including case, spaces and hyphens: "EMD SD40 2" is found, "EMD SD40-2"
    // is not.
    return findRow(LOCOMOTIVES, &LocomotiveTableRow::model, model);
}

}  // namespace quorvel
