#pragma once

#include "engine/display/display_object.h"
#include "yard/maps/view/map_painter.h"

namespace quorvel {

/// The map's picture. Workers paint it in tiles for the very zoom at which the camera comes to rest, so it is
/// sharp to the pixel. Until they are done, what was painted before is stretched to stand in.
class TileLayer : public DisplayObject {
public:
    explicit TileLayer(std::shared_ptr<const MapPainter> painter) : _painter(std::move(painter)) {}

    /// Once a tick: what the camera shows, and what it is gliding towards.
    void update(const Viewport& shown, const Viewport& destination);
    /// Whether nothing is left to paint.
    bool isComplete() const { return !_isPainting; }

    Rect boundsUnder(const Transform& toSpace) const override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Tile {
        Viewport place;
        std::shared_ptr<TexturePage> page;
    };
    using Tiles = std::vector<Tile>;

    std::vector<Viewport> missingTiles(const Viewport& viewport, double margin) const;
    Viewport overviewPlace() const;
    void paint(std::vector<Viewport> places, void (TileLayer::*receive)(Tiles));
    void receiveTiles(Tiles tiles);
    void receiveOverview(Tiles tiles) { _overview = std::move(tiles); }

    std::shared_ptr<const MapPainter> _painter;
    Viewport _shown;
    // From the bottom up: the whole map in one coarse picture, the zoom painted before, the zoom painted
    // last.
    Tiles _overview;
    Tiles _earlier;
    Tiles _latest;
    bool _isPainting = false;
};

}  // namespace quorvel
