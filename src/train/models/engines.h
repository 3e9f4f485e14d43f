/*
 * Holds the engine sounds that the locomotive models refer to, each a startup sound, a working
 * sound and the offset in milliseconds at which the working sound starts. The chrono literals
 * opened here let the model headers write times such as 43s.
 */
#pragma once

#include "model/tables/locomotives.h"
#include "train/locomotive_model.h"

namespace quorvel {

using namespace std::chrono_literals;

// The double blanks are in the names of the sound files.
inline constexpr LocomotiveModel::Engine ENGINE_GP38{"EMD GP38 2 (Start-Up)", "EMD GP38 2 (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_C415{"ALCO C415 (Start-Up)", "ALCO C415 (Work)", 70};
inline constexpr LocomotiveModel::Engine ENGINE_RSD_15{"RSD 15 Alligator (Start-Up)",
                                                       "RSD 15 Alligator (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_MP15{"EMD MP15DC (Start-Up)", "EMD MP15DC  (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_BL2{"EMD BL2 (Start-Up)", "EMD BL2  (Work)", 450};
// Its working sound is the one ENGINE_BL2 uses, started at 70 ms instead of 450, so a change to
// that file is heard in both.
inline constexpr LocomotiveModel::Engine ENGINE_SD40{"EMD SD40 2 (Start-Up)", "EMD BL2  (Work)", 70};
inline constexpr LocomotiveModel::Engine ENGINE_SHARKNOSE{"Baldwin Sharknose RF 16  (Start-Up)",
                                                          "Baldwin Sharknose RF 16 (Work) (1)", 70};
// Shared by both Centennial models, GTEL_Big_Blows and Big_Boy.
inline constexpr LocomotiveModel::Engine ENGINE_CENTENNIAL{"Centennial (Start-Up)", "Centennial (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_ES44C4{"GE ES44C4 (Start-Up)", "GE ES44C4 (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_F59PHI{"F59PHI (Start-Up)", "F59PHI  (Work)", 450};
inline constexpr LocomotiveModel::Engine ENGINE_P42{"GE P42 Genesis (Start-Up)", "GE P42 Genesis (Work)",
                                                    450};

}  // namespace quorvel
