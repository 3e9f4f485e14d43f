/*
 * Describes the locomotives that can haul superliners as well as freight cars. Motion is given in
 * seconds for a run, so speed_min is the larger number and a smaller one is faster. The track
 * climbs to the right, so a longer locomotive needs lower values of firstCarY and firstSuperlinerY
 * to keep its cars on the same line. Change a width and these have to follow.
 */
#pragma once

#include "train/models/engines.h"

namespace quorvel {

// Slow to answer the throttle: at 10 per cent a second a full change takes ten seconds, against
// one second at the 100 used in the rest of these models.
inline constexpr LocomotiveModel Baldwin_Sharknose_RF_16{
    .id = LOCO_BALDWIN_SHARKNOSE_RF_16,
    .motion = {.speed_min = 120, .speed_max = 50, .ease = 10},
    .picture = {.texture = "baldwin-sharknose-rf-16", .width = 125, .y = -10},
    .startupTime = 52s,
    .horn = "tolvik 2",
    .exhaust = {{.stack = {110, 0}}},
    .engine = ENGINE_SHARKNOSE,
    .couplings = {.firstCarY = 2, .firstSuperlinerY = 33, .asSecondUnit = {7, 58}},
};

// On a cold start the steam lasts 4 of the 17 seconds. The first freight car goes to (263 - 15,
// -78 + 32), which is (248, -46).
inline constexpr LocomotiveModel Centennial_DD40X{
    .id = LOCO_CENTENNIAL_DD40X,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "centennial-dd40x", .width = 263, .y = -88},
    .startupTime = 17s,
    .horn = "tolvik 2",
    .exhaust = {{.stack = {170, -40}, .hasDarkSmoke = false, .steamTime = 4s}},
    .engine = ENGINE_CENTENNIAL,
    .couplings = {.firstCarY = -78, .firstSuperlinerY = -45, .asSecondUnit = {10, 57}},
};

// Plays the Centennial's engine sounds, but at 1 and 0.8 instead of the default 0.5 and 0.3.
inline constexpr LocomotiveModel GTEL_Big_Blows{
    .id = LOCO_GTEL_BIG_BLOWS,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "gtle-big-blows", .width = 300, .y = -113},
    .startupTime = 17s,
    .horn = "tolvik 2",
    .exhaust = {{.stack = {170, -40}, .hasDarkSmoke = false, .steamTime = 4s}},
    .engine = ENGINE_CENTENNIAL,
    .volume = {.yard = 1, .working = 0.8},
    .couplings = {.firstCarY = -98, .firstSuperlinerY = -67, .asSecondUnit = {10, 54}},
    .pass = {.seconds = 35, .longRuns = 4},
};

// No steamTime is set, so a cold start steams throughout, at the default alpha of 0.4.
inline constexpr LocomotiveModel GE_ES44C4{
    .id = LOCO_GE_ES44C4,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "ge-es44c4", .width = 180, .y = -41},
    .startupTime = 15s,
    .horn = "tolvik 2",
    .exhaust = {{.stack = {100, 5}, .hasDarkSmoke = false}},
    .engine = ENGINE_ES44C4,
    .couplings = {.firstCarY = -30, .firstSuperlinerY = 2, .asSecondUnit = {15, 54}},
    .pass = {.seconds = 40, .longRuns = 4},
};

inline constexpr LocomotiveModel F59PHI{
    .id = LOCO_F59PHI,
    .motion = {.speed_min = 120, .speed_max = 30, .ease = 100},
    .picture = {.texture = "f59phi", .width = 143, .y = -22},
    .startupTime = 33s,
    .horn = "tolvik",
    .engine = ENGINE_F59PHI,
    .couplings = {.firstCarY = -7, .firstSuperlinerY = 25, .asSecondUnit = {10, 54}},
    .pass = {.seconds = 8, .longRuns = 2},
};

// As wide as F59PHI and with the same engine sounds, so its cars couple at the same points. It
// sets no pass, which leaves both of those values at 0.
inline constexpr LocomotiveModel EMD_F40PHM_2{
    .id = LOCO_EMD_F40PHM_2,
    .motion = {.speed_min = 120, .speed_max = 30, .ease = 100},
    .picture = {.texture = "F40PHM-2", .width = 143, .y = -19},
    .startupTime = 33s,
    .horn = "tolvik",
    .engine = ENGINE_F59PHI,
    .couplings = {.firstCarY = -7, .firstSuperlinerY = 25, .asSecondUnit = {10, 56}},
};

// The quickest here at full throttle, with 20 seconds for a long run, ten times as fast as at its
// lowest speed.
inline constexpr LocomotiveModel GE_P42_Genesis{
    .id = LOCO_GE_P42_GENESIS,
    .motion = {.speed_min = 200, .speed_max = 20, .ease = 100},
    .picture = {.texture = "ge-p42-genesis", .width = 190, .y = -48},
    .startupTime = 44s,
    .horn = "tolvik",
    .engine = ENGINE_P42,
    .couplings = {.firstCarY = -35, .firstSuperlinerY = -4, .asSecondUnit = {5, 57}},
    .pass = {.seconds = 8, .longRuns = 2},
};

// Has the width and car couplings of GTEL_Big_Blows, so in both the first freight car starts at
// (285, -66).
inline constexpr LocomotiveModel Big_Boy{
    .id = LOCO_BIG_BOY,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "big-boy-steam", .width = 300, .y = -113},
    .startupTime = 17s,
    .horn = "tolvik 2",
    // Between the two stacks on the smokebox, not on the safety valves by the cab.
    .exhaust = {{.stack = {40, 19}, .hasDarkSmoke = false, .steamTime = 4s}},
    .engine = ENGINE_CENTENNIAL,
    .volume = {.yard = 1, .working = 0.8},
    .couplings = {.firstCarY = -98, .firstSuperlinerY = -67, .asSecondUnit = {10, 54}},
};

}  // namespace quorvel
