#pragma once

#include <map>

#include "engine/display/sprite.h"
#include "yard/maps/view/map_lettering.h"
#include "yard/maps/view/map_painter.h"

namespace quorvel {

/// The names of the states and towns in view. They keep their size while the map zooms.
class PlaceNames : public Sprite {
public:
    PlaceNames(std::shared_ptr<const MapPainter> painter, const MapStyle& style);

    /// Shows those that the zoom calls for and that find room.
    void arrange(const Viewport& viewport, LabelRoom& room);

private:
    Sprite& addLabel(const Place& place);

    std::shared_ptr<const MapPainter> _painter;
    const MapStyle& _style;
    std::array<Texture, Place::KINDS> _dots;
    std::map<const Place*, Ref<Sprite>> _labels;
};

}  // namespace quorvel
