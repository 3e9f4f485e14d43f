/*
 * Covers a rectangle with copies of one texture region, passing over the rows and columns of tiles
 * that are out of view.
 */
#include "engine/display/tiled_image.h"

namespace quorvel {

// The texture lies in an atlas, where the graphics card cannot repeat it; so each tile is a quad.
void TiledImage::draw(DrawList& list, const DrawState& state) const {
    const TextureRegion& region = _texture.full;
    const Size tile{_texture.box.width * _tileScale, _texture.box.height * _tileScale};
    const Rect whole = Rect::at({}, _size);
    const Rect seen = whole.intersection(state.transform.inverted().apply(list.visibleArea(state)));
    if (!region.page || seen.isEmpty()) return;

    // `seen` lies inside `whole`, so the quotient is not negative and the cast rounds down to the
    // tile under the edge.
    for (auto row = static_cast<int>(seen.y / tile.height); row * tile.height < seen.bottom(); ++row) {
        for (auto column = static_cast<int>(seen.x / tile.width); column * tile.width < seen.right();
             ++column) {
            const Rect place = Rect::at({column * tile.width, row * tile.height}, tile).intersection(whole);
            // A tile cut short takes the same share of its source: with 30 of 100 units left, 30%
            // of the region's width.
            const Size part{region.source.width * place.width / tile.width,
                            region.source.height * place.height / tile.height};
            list.addQuad(state, *region.page, Rect::at(region.source.topLeft(), part), place, WHITE);
        }
    }
}

}  // namespace quorvel
