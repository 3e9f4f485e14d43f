/*
 * Defines the compile-time locomotive records that an ATrain is built from: looks, smoke, engine,
 * speeds and couplings. ATrain keeps a reference to its record, not a copy, so a record must
 * outlive its trains, as these constants do. Picture and coupling figures are in points and are
 * scaled when the train places its parts. Speeds are seconds for one long run, so speed_max is the
 * smaller number. The designated initialisers have to keep the order in which the struct declares
 * its fields.
 */
#pragma once

#include "train/models/engines.h"

namespace quorvel {

// At half throttle a long run takes 85 s, midway between 120 and 50. An ease of 10 means ten
// throttle points a second, so going from 0 to 100 takes 10 s. As a second unit its x is 12 - 120
// = -108 points, because its width is taken off first.
inline constexpr LocomotiveModel EMD_GP38_2{
    .id = LOCO_EMD_GP38,
    .motion = {.speed_min = 120, .speed_max = 50, .ease = 10},
    .picture = {.texture = "EMD-GP38-2", .width = 120, .y = 0},
    .startupTime = 20s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {35, 35}}},
    .engine = ENGINE_GP38,
    .couplings = {.firstCarY = 4, .asSecondUnit = {12, 64}},
};

// With an ease of 8 the change from 0 to full throttle takes 100 / 8 = 12.5 s.
inline constexpr LocomotiveModel ALCO_C415{
    .id = LOCO_ALCO_C415,
    .motion = {.speed_min = 120, .speed_max = 55, .ease = 8},
    .picture = {.texture = "alco-c415", .width = 115, .y = 9},
    .startupTime = 43s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {100, 10}}},
    .engine = ENGINE_C415,
    .couplings = {.firstCarY = 7, .asSecondUnit = {12, 69}},
};

// Leaves out firstCarY, so the struct's own default applies.
inline constexpr LocomotiveModel RSD_15_Alligator{
    .id = LOCO_RSD_15_ALLIGATOR,
    .motion = {.speed_min = 120, .speed_max = 45, .ease = 10},
    .picture = {.texture = "RSD-15-Alligator", .width = 130, .y = -5},
    .startupTime = 41s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {70, 30}}},
    .engine = ENGINE_RSD_15,
    .couplings = {.asSecondUnit = {17, 61}},
};

inline constexpr LocomotiveModel EMD_MP15DC{
    .id = LOCO_EMD_MP15_DC,
    .motion = {.speed_min = 120, .speed_max = 50, .ease = 10},
    .picture = {.texture = "emd-mp15-dc", .width = 130, .y = -7},
    .startupTime = 24s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {49, 32}}},
    .engine = ENGINE_MP15,
    .couplings = {.asSecondUnit = {15, 60}},
};

// The steamAlpha of 0.5 goes to the white smoke alone; the dark emitter is not touched by it.
inline constexpr LocomotiveModel EMD_BL2{
    .id = LOCO_EMD_BL2,
    .motion = {.speed_min = 120, .speed_max = 45, .ease = 10},
    .picture = {.texture = "EMD-BL2", .width = 125, .y = 0},
    .startupTime = 50s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {92, 10}, .steamAlpha = 0.5}},
    .engine = ENGINE_BL2,
    .couplings = {.firstCarY = 2, .asSecondUnit = {12, 65}},
};

// Shares ENGINE_C415 with three other models here, so a change to that engine reaches all four.
inline constexpr LocomotiveModel ALCO_DH643{
    .id = LOCO_ALCO_DH643,
    .motion = {.speed_min = 120, .speed_max = 55, .ease = 8},
    .picture = {.texture = "alco-dh643", .width = 145, .y = -12},
    .startupTime = 43s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {100, 10}}},
    .engine = ENGINE_C415,
    .couplings = {.firstCarY = -8, .asSecondUnit = {12, 65}},
};

inline constexpr LocomotiveModel EMD_SD40_2{
    .id = LOCO_EMD_SD40_2,
    .motion = {.speed_min = 120, .speed_max = 50, .ease = 10},
    .picture = {.texture = "EMD-SD40-2", .width = 150, .y = -12},
    .startupTime = 53s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {80, 25}}},
    .engine = ENGINE_SD40,
    .couplings = {.firstCarY = -13, .asSecondUnit = {15, 65}},
};

// Differs from EMD_SD40_2 in id and texture alone.
inline constexpr LocomotiveModel EMD_SD50{
    .id = LOCO_EMD_SD50,
    .motion = {.speed_min = 120, .speed_max = 50, .ease = 10},
    .picture = {.texture = "EMD-SD50", .width = 150, .y = -12},
    .startupTime = 53s,
    .horn = "steam train whistle 02",
    .exhaust = {{.stack = {80, 25}}},
    .engine = ENGINE_SD40,
    .couplings = {.firstCarY = -13, .asSecondUnit = {15, 65}},
};

// The yard volume is what unmuting restores while the train has no host; a driven one gets
// DRIVEN_VOLUME instead.
inline constexpr LocomotiveModel BALDWIN_AS_16{
    .id = LOCO_BALDWIN_AS_16,
    .motion = {.speed_min = 120, .speed_max = 48, .ease = 8},
    .picture = {.texture = "The-Baldwin-AS-16", .width = 110, .y = 14},
    .startupTime = 43s,
    .horn = "steam train whistle 03",
    .exhaust = {{.stack = {95, 12}}},
    .engine = ENGINE_C415,
    .volume = {.yard = 0.2, .working = 0.1},
    .couplings = {.firstCarY = 10, .asSecondUnit = {12, 69}},
};

inline constexpr LocomotiveModel Baldwin_VO_1000{
    .id = LOCO_BALDWIN_VO_1000,
    .motion = {.speed_min = 120, .speed_max = 48, .ease = 8},
    .picture = {.texture = "Baldwin-VO-1000", .width = 115, .y = 9},
    .startupTime = 43s,
    .horn = "steam train whistle 03",
    .exhaust = {{.stack = {100, 10}}},
    .engine = ENGINE_C415,
    .volume = {.yard = 0.2, .working = 0.1},
    .couplings = {.firstCarY = 7, .asSecondUnit = {12, 69}},
};

}  // namespace quorvel
