/*
 * Draws every character of a recipe at every size, each with its outline, and packs all of them
 * together. The layout sets the tiles' positions through pointers, after which the page is saved
 * and the glyph numbers are read back from the same tiles. The measures are taken once for all
 * sizes, since they are in ems.
 */
#include "font/font_maker.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "font/outline.h"
#include "sheet/sheet.h"

namespace quorvel {
namespace {

using nlohmann::json;

constexpr int PADDING = 1;
/// Nobody sees a smaller correction, and there are thousands of them.
constexpr double MIN_KERNING_EMS = 0.015;

struct PlacedShape {
    Tile tile;
    int left = 0;
    int top = 0;
};

/// Each character's shape and outline.
using Strike = std::map<char32_t, std::array<PlacedShape, 2>>;

// A glyph without pixels, such as a space, becomes a clear 2x2 tile, so that it too has a place on
// the page. The border is transparent white, so filtering at the edge mixes in no dark colour.
PlacedShape padded(const GlyphShape& shape) {
    Pixmap pixels(shape.pixels.width() + 2 * PADDING, shape.pixels.height() + 2 * PADDING, CLEAR_WHITE);
    if (shape.pixels.width() > 0) pixels.paste(shape.pixels, PADDING, PADDING);
    return {{std::move(pixels), PADDING}, shape.left, shape.top};
}

// Writes twelve numbers per character, the shape's six before the outline's six. Needs the tiles
// to be laid out already.
json describe(int size, const Strike& strike) {
    json glyphs = json::object();
    for (const auto& [character, shapes] : strike) {
        json& numbers = glyphs[std::to_string(character)];
        for (const PlacedShape& shape : shapes) {
            const TexelRect rect = shape.tile.rect();
            for (int number : {rect.x, rect.y, rect.width, rect.height, shape.left, shape.top})
                numbers.push_back(number);
        }
    }
    return {{"size", size}, {"glyphs", glyphs}};
}

json measure(Typeface& typeface, const std::u32string& characters) {
    json font{
        {"lineHeight", typeface.lineHeight()}, {"ascent", typeface.ascent()}, {"kerning", json::array()}};
    for (const char32_t left : characters) {
        font["advances"][std::to_string(left)] = typeface.advance(left);
        for (const char32_t right : characters) {
            const double shift = typeface.kerning(left, right);
            // Tests every ordered pair: a shift of -0.06 is kept, one of 0.01 dropped. The plus
            // signs turn the characters into plain integers for the JSON.
            if (std::abs(shift) >= MIN_KERNING_EMS) font["kerning"].push_back({+left, +right, shift});
        }
    }
    return font;
}

}  // namespace

void makeFont(const FontRecipe& recipe, const std::filesystem::path& trueTypeFile,
              const std::filesystem::path& output) {
    Typeface typeface(trueTypeFile);
    std::map<int, Strike> strikes;
    // The tiles live in map nodes, which stay put as more are inserted, so these pointers remain
    // valid. A recipe must not repeat a character, or one tile would be listed twice.
    std::vector<Tile*> tiles;
    for (const int size : recipe.sizes) {
        for (const char32_t character : recipe.characters) {
            const GlyphShape glyph = typeface.draw(character, size);
            auto& shapes = strikes[size][character] = {padded(glyph), padded(outlineOf(glyph, size))};
            for (PlacedShape& shape : shapes) tiles.push_back(&shape.tile);
        }
    }
    const std::vector<Page> pages = layOutPages(tiles);
    // The glyph entries carry no page number, so there must be exactly one page. The check comes
    // before anything is written.
    if (pages.size() != 1) throw std::runtime_error(recipe.name + " does not fit on one page");

    std::filesystem::create_directories(output);
    json font = measure(typeface, recipe.characters);
    font["page"] = savePage(pages[0], output / recipe.name, CLEAR_WHITE);
    for (const auto& [size, strike] : strikes) font["strikes"].push_back(describe(size, strike));
    saveIndex(font, output / (recipe.name + ".json"));
}

}  // namespace quorvel
