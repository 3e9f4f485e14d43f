#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace quorvel {

/// Moves the places apart, each a little, until no two are nearer than `spacing`. Places that are far
/// enough from all the others stay where they are.
void keepApart(std::vector<Point>& places, double spacing);

}  // namespace quorvel
