#pragma once

#include "level/world.h"

// The built-up places of the road missions. Lay the tracks first. All but the depot need the mission atlas.
namespace quorvel {

/// Two tracks between blocks of flats and a street.
void layCity(World& world);

enum class Station { newYork, newark };

/// Two platforms and the station building, with the town behind them.
void layStation(World& world, Station station);

/// Four tracks in front of the halls of a locomotive works.
void layWorkshop(World& world);

/// Four tracks in front of the sheds of a servicing depot.
void layDepot(World& world);

}  // namespace quorvel
