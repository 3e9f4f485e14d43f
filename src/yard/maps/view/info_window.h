#pragma once

#include "yard/maps/view/map_marker.h"

namespace quorvel {

/// The card that gives a marker's title and snippet.
class InfoWindow : public Sprite {
public:
    explicit InfoWindow(const MapMarker& marker);

    /// Stands over the marker, or under it at the top of the view, and keeps within the view's sides.
    void follow(const Rect& view);

private:
    const MapMarker& _marker;
    Sprite& _card;
    Image& _pointer;
};

}  // namespace quorvel
