#pragma once

#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "yard/maps/view/map_lettering.h"
#include "yard/maps/view/map_style.h"

namespace quorvel {

struct MarkerIcon {
    Texture texture;
    /// A pin stands on its place; any other picture is centred on it.
    bool isPin = false;

    static MarkerIcon redPin();
    static MarkerIcon greenPin();
    /// The object as it is on the screen, made smaller.
    static MarkerIcon reduced(const DisplayObject& object, double scale);
};

struct MarkerOptions {
    std::string name;
    /// In the world.
    Point position;
    MarkerIcon icon;
    /// The two lines of its info window.
    std::string title;
    std::string snippet;
    /// Written under it, where there is room.
    std::string caption;
    /// Stands in front of the other markers of its kind.
    bool isForemost = false;
};

/// Its origin is the place that it marks.
class MapMarker : public Sprite {
public:
    MapMarker(MarkerOptions markerOptions, const MapStyle& style);

    const MarkerOptions options;

    // In the parent's space.
    Rect iconBounds() const { return _icon.boundsUnder(transform() * _icon.transform()); }
    /// What a finger aims at: a pin's head, or the middle of a picture.
    Point target() const;

    void showCaptionIfRoom(LabelRoom& room);

private:
    Image& _icon;
    TextField& _caption;
};

}  // namespace quorvel
