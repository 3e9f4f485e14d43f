/*
 * Paints a map in square tiles on workers and draws whatever has arrived. A call to update starts
 * at most one batch: first the tiles that the destination itself lacks, then once the coarse
 * overview, then a margin around the destination. _isPainting bars a second batch until the
 * running one has been handed to its receiver. Meanwhile draw stacks the overview, the earlier
 * zoom and the latest one, each stretched to the zoom now shown.
 */
#include "yard/maps/view/tile_layer.h"

#include "engine/runtime.h"

namespace quorvel {
namespace {

constexpr double TILE_SIZE = 256;
/// Each tile is painted this much larger, so that filtering finds its neighbours' colours at its edges.
constexpr double GUTTER = 1;
/// In pixels around the view: what is painted ahead of a drag, and what is kept behind it.
constexpr double PAINTED_MARGIN = TILE_SIZE / 2;
// Has to exceed PAINTED_MARGIN, or tiles painted ahead would be dropped and painted again.
constexpr double KEPT_MARGIN = TILE_SIZE * 2;
constexpr double OVERVIEW_ZOOM = 4;

}  // namespace

void TileLayer::update(const Viewport& shown, const Viewport& destination) {
    _shown = shown;
    // The shown viewport is stored even while workers are busy, so draw keeps following the
    // camera.
    if (_isPainting) return;

    std::vector<Viewport> missing = missingTiles(destination, 0);
    if (missing.empty()) {
        if (_overview.empty()) return paint({overviewPlace()}, &TileLayer::receiveOverview);
        // The earlier zoom may go only when the camera rests on a fully painted destination;
        // during a glide it still fills gaps.
        if (shown == destination) _earlier.clear();
        missing = missingTiles(destination, PAINTED_MARGIN);
    }
    if (missing.empty()) return;

    const Rect kept = destination.pixels.grown(KEPT_MARGIN);
    // Tiles of another zoom are spared: their pixels are on another scale, and they stand in until
    // receiveTiles replaces them.
    std::erase_if(_latest, [&](const Tile& tile) {
        return tile.place.zoom == destination.zoom && !tile.place.pixels.intersects(kept);
    });
    paint(std::move(missing), &TileLayer::receiveTiles);
}

Rect TileLayer::boundsUnder(const Transform& toSpace) const {
    return toSpace.apply(Rect::at({}, _shown.pixels.size()));
}

void TileLayer::draw(DrawList& list, const DrawState& state) const {
    const bool isCovered = missingTiles(_shown, 0).empty();
    for (const Tiles* tiles : {&_overview, &_earlier, &_latest}) {
        if (isCovered && tiles != &_latest) continue;
        for (const auto& [place, page] : *tiles) {
            // A tile of zoom 4 shown at zoom 5 with equal density gets a stretch of 2, so its
            // pixels 256 to 512 land on 512 to 1024, less the view's corner.
            const double stretch =
                std::exp2(_shown.zoom - place.zoom) * _shown.pixelsPerPoint / place.pixelsPerPoint;
            const Transform toView{
                .a = stretch, .d = stretch, .tx = -_shown.pixels.x, .ty = -_shown.pixels.y};
            // Starts inside the gutter, so the extra pixel feeds the filter but is not itself part
            // of the quad.
            list.addQuad(state, *page, Rect::at({GUTTER, GUTTER}, place.pixels.size()),
                         toView.apply(place.pixels), WHITE);
        }
    }
}

std::vector<Viewport> TileLayer::missingTiles(const Viewport& viewport, double margin) const {
    std::vector<Viewport> missing;
    const Rect area = viewport.pixels.grown(margin);
    // Snapping to multiples of TILE_SIZE makes equal places compare equal. An area from 300 to 700
    // gives tiles at 256 and 512; flooring also covers negative edges.
    for (double top = std::floor(area.y / TILE_SIZE) * TILE_SIZE; top < area.bottom(); top += TILE_SIZE) {
        for (double left = std::floor(area.x / TILE_SIZE) * TILE_SIZE; left < area.right();
             left += TILE_SIZE) {
            const Viewport place{viewport.zoom, viewport.pixelsPerPoint, {left, top, TILE_SIZE, TILE_SIZE}};
            if (std::ranges::find(_latest, place, &Tile::place) == _latest.end()) missing.push_back(place);
        }
    }
    return missing;
}

Viewport TileLayer::overviewPlace() const {
    Viewport place{.zoom = OVERVIEW_ZOOM};
    const Rect whole = place.fromWorld().apply(_painter->geography().extent);
    place.pixels = {whole.x, whole.y, std::ceil(whole.width), std::ceil(whole.height)};
    return place;
}

void TileLayer::paint(std::vector<Viewport> places, void (TileLayer::*receive)(Tiles)) {
    _isPainting = true;
    // The work holds its own share of the painter and touches no other member; only the function
    // it returns changes the layer.
    Runtime::getInstance().workers().run(
        *this, [this, receive, painter = _painter, places = std::move(places)] {
            Tiles tiles;
            for (const Viewport& place : places) {
                const Viewport padded{place.zoom, place.pixelsPerPoint, place.pixels.grown(GUTTER)};
                tiles.push_back({place, std::make_shared<TexturePage>(painter->paint(padded))});
            }
            return [this, receive, tiles] {
                _isPainting = false;
                (this->*receive)(tiles);
            };
        });
}

// A batch comes from one viewport, so its first tile speaks for the zoom of all. It must not be
// empty, which update ensures by returning early.
void TileLayer::receiveTiles(Tiles tiles) {
    if (!_latest.empty() && _latest.front().place.zoom != tiles.front().place.zoom)
        _earlier = std::exchange(_latest, {});
    _latest.insert(_latest.end(), tiles.begin(), tiles.end());
}

}  // namespace quorvel
