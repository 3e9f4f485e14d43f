#pragma once

#include "train/locomotive_models.h"

// Every train that comes to a yard whose towers are fully upgraded.
namespace quorvel {

inline constexpr std::array GUEST_MODELS{&Burlington, &Baldwin_VO_1000, &Centennial_DD40X_guest};
inline constexpr std::array MAIN_LINE_MODELS{&ElectricTrain, &GeneralElectricE60, &GE_P42_Genesis,
                                             &F59PHI,        &GTEL_Big_Blows,     &GE_ES44C4};

}  // namespace quorvel
