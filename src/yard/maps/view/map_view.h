#pragma once

#include "yard/maps/view/info_window.h"
#include "yard/maps/view/map_gestures.h"
#include "yard/maps/view/place_names.h"
#include "yard/maps/view/tile_layer.h"

namespace quorvel {

/// A map with markers, which the player pans by dragging and zooms by wheel or pinch. It loads in the
/// background, can be used meanwhile, and holds nothing once it is disposed.
class MapView : public Sprite {
public:
    struct Options {
        /// In pixels of the parent.
        Rect area;
        const MapStyle& style;
        MapCamera::Pose pose;
        std::filesystem::path folder;
        std::function<void(const MapMarker&)> onMarkerTouched;
        /// The map's files are missing or damaged.
        std::function<void()> onFailed;
    };

    explicit MapView(Options options);

    MapMarker& addMarker(MarkerOptions marker);
    void openInfoWindow(const MapMarker& marker);

    /// Null when there is none.
    const MapMarker* findMarker(std::string_view markerName) const;
    const std::vector<MapMarker*>& markers() const { return _markers; }
    /// Where a finger aims at it. That may be outside the view.
    Point screenPositionOf(const MapMarker& marker) const { return localToGlobal(marker.target()); }

    Viewport viewport() const { return _camera.viewport(); }
    /// Whether it has loaded, has come to rest and is sharp all over.
    bool isSettled() const { return _tiles && _tiles->isComplete() && !_camera.isMoving(); }

    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(_box); }
    DisplayObject* hitTest(Point local) override { return _box.contains(local) ? this : nullptr; }
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    bool onWheel(Point position, double notches) override;

private:
    void load();
    void showLand(const std::shared_ptr<const MapPainter>& painter);
    void addCredits();
    void tick();
    void arrange();
    void placeMarkers();
    void tapAt(Point point);

    const Options _options;
    const Rect _box;
    MapCamera _camera;
    MapGestures _gestures;
    Sprite& _land;
    Sprite& _markerLayer;
    Sprite& _credits;
    Ref<TileLayer> _tiles;
    Ref<PlaceNames> _placeNames;
    Ref<InfoWindow> _infoWindow;
    std::vector<MapMarker*> _markers;
    /// What the markers and names were last arranged for.
    std::optional<Viewport> _arrangedFor;
};

}  // namespace quorvel
