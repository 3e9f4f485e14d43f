/*
 * Describes trains that are not in the list of owned models. Fields left out keep the defaults of
 * LocomotiveModel, so a train without an engine entry has no startup or idle sound. The guests
 * carry the ids of locomotives that can be owned, so an id alone does not tell the two apart.
 */
#pragma once

#include "train/models/engines.h"

namespace quorvel {

// Guests of the yard

inline constexpr LocomotiveModel Burlington{
    .id = LOCO_ALCO_C415,
    .motion = {.speed_min = 120, .speed_max = 55, .ease = 8},
    .picture = {.texture = "burlington", .width = 115, .y = 2},
    .startupTime = 43s,
    .horn = "horn-1",
    .exhaust = {{.stack = {100, 10}}},
    .engine = ENGINE_C415,
    .volume = {.yard = 0.2, .working = 0.1},
};

// Matches Centennial_DD40X in motion, size, horn and engine, but has its own texture and neither
// exhaust nor couplings.
inline constexpr LocomotiveModel Centennial_DD40X_guest{
    .id = LOCO_CENTENNIAL_DD40X,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "Centennial-DD40X-guest", .width = 263, .y = -88},
    .startupTime = 17s,
    .horn = "tolvik 2",
    .engine = ENGINE_CENTENNIAL,
};

// Main-line trains

inline constexpr LocomotiveModel ElectricTrain{
    .id = LOCO_NPC,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "electric-train", .width = 240, .y = -69},
    .startupTime = 17s,
    .horn = "tolvik 2",
    .pass = {.seconds = 18, .longRuns = 2},
};

// A first freight car stands with its bottom left corner at 200 - 15 = 185 across and -38 + 32 =
// -6 down.
inline constexpr LocomotiveModel GeneralElectricE60{
    .id = LOCO_GE_E60,
    .motion = {.speed_min = 200, .speed_max = 30, .ease = 100},
    .picture = {.texture = "general-electric-E60", .width = 200, .y = -54},
    .startupTime = 17s,
    .horn = "tolvik 2",
    .couplings = {.firstCarY = -38},
    .pass = {.seconds = 18, .longRuns = 2},
};

/// Dead, and only ever pushed to the scrap yard as a second unit.
inline constexpr LocomotiveModel DR12_8_3000_Centipede{
    .id = LOCO_DR12_8_3000_CENTIPEDE,
    .picture = {.texture = "DR-12-8-3000-Centipede", .width = 195, .y = -49},
    .couplings = {.asSecondUnit = {10, 58}},
};

}  // namespace quorvel
