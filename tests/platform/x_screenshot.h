#pragma once

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace quorvel {

/// What the X server shows in this part of its screen.
Bitmap takeScreenshot(const Rect& area);

}  // namespace quorvel
