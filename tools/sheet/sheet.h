#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "sheet/pixmap.h"

namespace quorvel {

/// A picture on its way into a page. Its outermost `padding` pixels keep the neighbours away.
struct Tile {
    Pixmap pixels;
    int padding = 0;
    /// Set by `layOutPages`.
    int page = 0;
    int x = 0;
    int y = 0;

    /// Where it lies in its page, without the padding.
    TexelRect rect() const {
        return {x + padding, y + padding, pixels.width() - 2 * padding, pixels.height() - 2 * padding};
    }
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<const Tile*> tiles;
};

/// No graphics card of the last fifteen years refuses a texture of this size.
inline constexpr int MAX_PAGE_SIDE = 4096;

/// Places the tiles on pages that are no larger than they need be. Small tiles fill the first page: they are
/// the ones drawn by the hundred, and every change of page costs a draw call.
std::vector<Page> layOutPages(std::vector<Tile*> tiles, int maxSide = MAX_PAGE_SIDE);

/// Writes the page in bands of rows, `stem`-0.png and so on, and returns its entry for the index.
nlohmann::json savePage(const Page& page, const std::filesystem::path& stem, Texel background = {});

void saveIndex(const nlohmann::json& index, const std::filesystem::path& file);

}  // namespace quorvel
