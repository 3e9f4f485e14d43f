#pragma once

#include "sheet/pixmap.h"

namespace quorvel {

/// Half the size, rounded up. Each pixel comes from its own four alone, weighted by their alpha, so pictures
/// that joined without a seam still do.
Pixmap halved(const Pixmap& picture);

/// What is not transparent and one pixel around it, so that a soft edge can fade out. Where the picture
/// reaches its own border the edge stays hard.
TexelRect visiblePart(const Pixmap& picture);

/// Gives the transparent pixels near a shape its colour, or filtering would draw a dark fringe. All other
/// transparent pixels turn black, which compresses best.
void bleedColours(Pixmap& picture);

}  // namespace quorvel
