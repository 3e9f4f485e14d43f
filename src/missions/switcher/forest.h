#pragma once

#include "item/chop_tree.h"
#include "level/world.h"

namespace quorvel {

/// Scatters choppable trees clear of the tracks and of the sawmill. Whatever chance gives and whatever
/// the screen's shape, at least `needed` of them stand where a finger can reach them.
std::vector<ChopTree*> plantForest(World& world, const Rect& sawmill, int needed);

}  // namespace quorvel
