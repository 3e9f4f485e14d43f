#pragma once

#include <filesystem>

#include "font/recipes.h"

namespace quorvel {

/// Draws the recipe's characters at each of its sizes into a page, described by `output`/<name>.json:
///
///     {"page": {"bands": [...], "size": [w, h]}, "lineHeight": 1.2, "ascent": 0.98,
///      "advances": {"65": 0.7}, "kerning": [[65, 86, -0.06]],
///      "strikes": [{"size": 18, "glyphs": {"65": [x, y, w, h, left, top, and the same of its outline]}}]}
///
/// Characters go by code point. Strikes are in pixels, the other measures in ems.
void makeFont(const FontRecipe& recipe, const std::filesystem::path& trueTypeFile,
              const std::filesystem::path& output);

}  // namespace quorvel
