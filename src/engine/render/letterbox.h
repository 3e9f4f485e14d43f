#pragma once

#include "engine/core/geometry.h"

// The shapes of screen that the game is laid out for. A window or a picture of another shape shows the
// nearest of them in its middle, with bars beyond.
namespace quorvel {

/// The largest screen inside `area` that the game is laid out for, from 4:3 to 20:9.
Size playableScreen(Size area);

/// Where a screen stands in an area that holds it: in the middle, on whole pixels.
Rect letterboxed(Size screen, Size area);

}  // namespace quorvel
