#pragma once

#include "model/app_state.h"
#include "model/tables/locomotives.h"

namespace quorvel {

/// Where a locomotive of this type goes when it is driven out: to the chain after the one that its family
/// played last. A steam locomotive has no missions and comes straight back.
AppState nextMissionFor(LocomotiveType type);

}  // namespace quorvel
