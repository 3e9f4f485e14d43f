#pragma once

#include "engine/display/sprite.h"

// Beds of gravel that run along the track diagonal, across the whole screen.
namespace quorvel {

/// A narrow bed under the row whose second left piece is given.
void addGravelStrip(Sprite& layer, const Rect& leftTrack2);

/// A wide, dark-edged bed under rows 0 to 3, from that piece of row 0.
void addRailroadBand(Sprite& layer, const Rect& leftTrack2);

}  // namespace quorvel
