#pragma once

#include "model/model_locator.h"

// Every track runs along one diagonal of the screen. Forward is down and to the left.
namespace quorvel {

enum class Direction { forward, backward };

constexpr Direction opposite(Direction direction) {
    return direction == Direction::forward ? Direction::backward : Direction::forward;
}

namespace TrackDiagonal {

inline Point towards(Direction direction, Point forwardOffset) {
    return direction == Direction::forward ? forwardOffset : -forwardOffset;
}

inline Point step(Direction direction) {
    return towards(direction, scaleValue(Point{-20, 11.44}));
}

/// Two screen widths across.
inline Point longRun(Direction direction) {
    return towards(direction, {-2 * screenWidth(), scaleValue(1300)});
}

}  // namespace TrackDiagonal
}  // namespace quorvel
