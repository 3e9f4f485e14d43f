/*
 * Packs tiles into pages and writes them to disk. Tiles are sorted by area, then page after page
 * takes as many from the front as fit, in the tightest width found. The chosen positions are
 * stored in the tiles themselves, which the pages only point to, so the tiles must outlive the
 * saving. Pages are saved as horizontal bands, encoded in parallel.
 */
#include "sheet/sheet.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>

#include "sheet/parallel.h"

namespace quorvel {
namespace {

constexpr int WIDTHS_TRIED = 16;
constexpr int BAND_HEIGHT = 256;

// The rects are in the order of the tiles; width and height are what they really use, not the
// space offered.
struct Arrangement {
    std::vector<stbrp_rect> rects;
    int width = 0;
    int height = 0;

    int area() const { return width * height; }
};

// Gives nothing unless every tile fits.
std::optional<Arrangement> arrange(std::span<Tile* const> tiles, int width, int height) {
    Arrangement result;
    for (const Tile* tile : tiles)
        result.rects.push_back({.w = tile->pixels.width(), .h = tile->pixels.height()});

    // With one node per pixel of width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, result.rects.data(), static_cast<int>(tiles.size()))) return std::nullopt;

    for (const stbrp_rect& rect : result.rects) {
        result.width = std::max(result.width, rect.x + rect.w);
        result.height = std::max(result.height, rect.y + rect.h);
    }
    return result;
}

/// How many of the first tiles fit on one page.
std::size_t countFitting(std::span<Tile* const> tiles, int maxSide) {
    // Drops tiles from the end, the largest, until the rest fit. Zero means that not even the
    // first fits alone.
    std::size_t count = tiles.size();
    while (count > 0 && !arrange(tiles.first(count), maxSide, maxSide)) --count;
    return count;
}

Page fillPage(std::span<Tile* const> tiles, int number, int maxSide) {
    // Cannot be empty, as countFitting has just packed the same tiles into the same square.
    Arrangement best = arrange(tiles, maxSide, maxSide).value();
    for (int step = 1; step < WIDTHS_TRIED; ++step) {
        // Tries the sixteenths of the full side: with 2048, step 3 offers a width of 384. Widths
        // that fail are passed over, and on equal area the earlier arrangement stays.
        auto narrower = arrange(tiles, maxSide * step / WIDTHS_TRIED, maxSide);
        if (narrower && narrower->area() < best.area()) best = std::move(*narrower);
    }
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        tiles[index]->page = number;
        tiles[index]->x = best.rects[index].x;
        tiles[index]->y = best.rects[index].y;
    }
    return {best.width, best.height, {tiles.begin(), tiles.end()}};
}

}  // namespace

std::vector<Page> layOutPages(std::vector<Tile*> tiles, int maxSide) {
    // A stable sort keeps tiles of equal area in the caller's order, so the same input gives the
    // same pages.
    std::ranges::stable_sort(tiles, {},
                             [](const Tile* tile) { return tile->pixels.width() * tile->pixels.height(); });
    std::vector<Page> pages;
    for (std::span rest(tiles); !rest.empty();) {
        const std::size_t count = countFitting(rest, maxSide);
        if (count == 0) {
            throw std::runtime_error(fmt::format("a picture of {}x{} pixels is larger than a page",
                                                 rest[0]->pixels.width(), rest[0]->pixels.height()));
        }
        // The number given to the tiles is the page's index in the result. Each turn places at
        // least one tile or throws, so the loop ends.
        pages.push_back(fillPage(rest.first(count), static_cast<int>(pages.size()), maxSide));
        rest = rest.subspan(count);
    }
    return pages;
}

nlohmann::json savePage(const Page& page, const std::filesystem::path& stem, Texel background) {
    Pixmap pixels(page.width, page.height, background);
    for (const Tile* tile : page.tiles) pixels.paste(tile->pixels, tile->x, tile->y);

    // Rounds up: a height of 600 makes three bands of 256, 256 and 88 rows. The entries exist
    // beforehand, so each worker fills its own.
    std::vector<nlohmann::json> bands((page.height + BAND_HEIGHT - 1) / BAND_HEIGHT);
    forEachInParallel(bands.size(), [&](std::size_t number) {
        const int top = static_cast<int>(number) * BAND_HEIGHT;
        const std::filesystem::path file = fmt::format("{}-{}.png", stem.string(), number);
        pixels.part({0, top, page.width, std::min(BAND_HEIGHT, page.height - top)}).savePng(file);
        // Only the file's name is stored, without its folder.
        bands[number] = {{"file", file.filename().string()}, {"top", top}};
    });
    return {{"bands", bands}, {"size", {page.width, page.height}}};
}

void saveIndex(const nlohmann::json& index, const std::filesystem::path& file) {
    std::ofstream stream(file);
    stream << index << std::endl;
    // `std::endl` has flushed by now, so this catches a failed write as well as a file that did
    // not open.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quorvel
