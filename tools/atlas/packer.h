#pragma once

#include <filesystem>

#include "sheet/sheet.h"

namespace quorvel {

/// Packs every PNG below `pictures` (2 pixels a point, boxes in manifest.json) into `output`/1x and
/// `output`/2x. Each gets its pages and an atlas.json:
///
///     {"pages": [{"bands": [{"file": "page-0-0.png", "top": 0}], "size": [w, h]}],
///      "frames": {"<name>": {"box": [w, h], "page": 0, "rect": [x, y, w, h], "place": [x, y, w, h],
///                            "reduced": {"page": 0, "rect": [...], "place": [...]}}}}
///
/// "rect" is in page pixels. "box" and "place", which is where the rect is drawn, are in points from the top
/// left of the box. "reduced" is a half-size copy, for the pictures whose manifest line asks for one.
void packAtlases(const std::filesystem::path& pictures, const std::filesystem::path& output,
                 int maxPageSide = MAX_PAGE_SIDE);

}  // namespace quorvel
