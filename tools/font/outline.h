#pragma once

#include "font/typeface.h"

namespace quorvel {

/// The glyph grown and softened: drawn black beneath it, it lets white text read on any ground.
GlyphShape outlineOf(const GlyphShape& glyph, int size);

}  // namespace quorvel
