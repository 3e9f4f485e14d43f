#pragma once

#include "yard/maps/view/viewport.h"

namespace quorvel {

/// Which part of the world a map shows. Points are pixels from the view's top left corner.
class MapCamera {
public:
    struct Pose {
        /// In the world.
        Point center;
        double zoom = 0;
    };

    MapCamera(Size view, double pixelsPerPoint, Pose pose, double maxZoom);

    /// Never shows anything beyond this part of the world.
    void confineTo(const Rect& extent);

    Viewport viewport() const { return viewportOf(_pose); }
    /// Where the zoom under way will end.
    Viewport destination() const { return viewportOf(zoomed(_targetZoom, _anchor)); }
    bool isMoving() const { return _pose.zoom != _targetZoom || _velocity != Point{}; }

    /// Moves the land, as a finger does.
    void panBy(Point offset);
    /// Keeps what is under `anchor` there.
    void zoomBy(double levels, Point anchor);
    /// The same, spread over the next ticks.
    void glideZoomBy(double levels, Point anchor);
    /// Lets the land slide on from this many pixels a tick.
    void fling(Point velocity) { _velocity = velocity; }
    void stop();

    void tick();

private:
    Viewport viewportOf(const Pose& pose) const;
    double scaleAt(double zoom) const { return Viewport{zoom, _pixelsPerPoint}.scale(); }
    double allowedZoom(double zoom) const;
    Pose confined(const Pose& pose) const;
    Pose zoomed(double zoom, Point anchor) const;

    Size _view;
    double _pixelsPerPoint;
    double _maxZoom;
    Rect _extent{0, 0, 1, 1};
    Pose _pose;
    double _targetZoom = 0;
    Point _anchor;
    Point _velocity;
};

}  // namespace quorvel
