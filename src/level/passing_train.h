#pragma once

#include "level/world.h"

namespace quorvel {

/// Sends a random locomotive down track row 1, behind the player's train, sounding its horn.
void showOtherTrainInAction(World& world);

}  // namespace quorvel
