#pragma once

#include <functional>

#include "yard/buildings/building_table.h"

namespace quorvel {

class RailYard;

/// Opens the strip with one card for each of a building's levels. `startUpgrade` gets the duration in
/// milliseconds once the player has paid.
void showUpgradeCards(RailYard& yard, const BuildingKind& kind,
                      const std::function<void(double)>& startUpgrade);

}  // namespace quorvel
