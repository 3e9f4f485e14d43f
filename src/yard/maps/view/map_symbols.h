#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

// The map's small pictures, painted for the screen's own pixels. Each is an even number of them wide and
// high, so it can be centred without blurring.
namespace quorvel {

/// Its tip is the middle of its bottom edge, and its head fills the square at its top.
Texture paintPin(Color body, Color eye);

Texture paintTownDot(double widthInPoints, Color ink, Color halo);

/// A white card with a shadow and round corners, around `inside`, which is in pixels.
Texture paintCard(Size inside);

/// The card's pointer, pointing down. Its top overlaps the card's edge.
Texture paintCardPointer();

}  // namespace quorvel
