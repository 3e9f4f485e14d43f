/*
 * Keeps the centre and zoom of the visible part of the world and changes them at once or over
 * several ticks. Each new pose is confined to the extent before it is stored. Glides and flings
 * live in `_targetZoom` and `_velocity` and reach the pose only through tick().
 */
#include "yard/maps/view/map_camera.h"

namespace quorvel {
namespace {

// Each tick covers a share of the way that is left, until the rest is too small to see.
constexpr double ZOOM_SHARE = 0.25;
constexpr double LEAST_ZOOM_STEP = 0.002;
constexpr double FLING_FRICTION = 0.08;
constexpr double LEAST_FLING_POINTS = 0.3;

double keptWithin(double middle, double length, double low, double high) {
    return std::max(low + length / 2, std::min(middle, high - length / 2));
}

}  // namespace

MapCamera::MapCamera(Size view, double pixelsPerPoint, Pose pose, double maxZoom)
    : _view(view), _pixelsPerPoint(pixelsPerPoint), _maxZoom(maxZoom), _pose(pose) {
    confineTo(_extent);
}

void MapCamera::confineTo(const Rect& extent) {
    _extent = extent;
    _pose = confined({_pose.center, allowedZoom(_pose.zoom)});
    stop();
}

void MapCamera::panBy(Point offset) {
    // Subtracted, because the land follows the finger and so the centre goes the other way.
    _pose = confined({_pose.center - offset * (1 / scaleAt(_pose.zoom)), _pose.zoom});
}

void MapCamera::zoomBy(double levels, Point anchor) {
    _pose = zoomed(allowedZoom(_pose.zoom + levels), anchor);
    stop();
}

void MapCamera::glideZoomBy(double levels, Point anchor) {
    // Adds to the target and not to the current zoom, so that quick steps add up.
    _targetZoom = allowedZoom(_targetZoom + levels);
    _anchor = anchor;
    _velocity = {};
}

void MapCamera::stop() {
    _targetZoom = _pose.zoom;
    _velocity = {};
}

void MapCamera::tick() {
    if (!isMoving()) return;
    const double left = _targetZoom - _pose.zoom;
    // From 4 towards 6 the ticks give 4.5, then 4.875. The last step lands exactly on the target,
    // as isMoving() tests for equality.
    _pose = zoomed(std::abs(left) < LEAST_ZOOM_STEP ? _targetZoom : _pose.zoom + left * ZOOM_SHARE, _anchor);

    _velocity = _velocity * (1 - FLING_FRICTION);
    // Friction alone would never bring the speed to zero.
    if (_velocity.length() < LEAST_FLING_POINTS * _pixelsPerPoint) _velocity = {};
    panBy(_velocity);
}

// On whole pixels, so that tiles and letters are never smeared across two.
Viewport MapCamera::viewportOf(const Pose& pose) const {
    const Point corner = pose.center * scaleAt(pose.zoom) - Rect::at({}, _view).center();
    return {pose.zoom, _pixelsPerPoint, Rect::at(rounded(corner), _view)};
}

double MapCamera::allowedZoom(double zoom) const {
    // The smallest scale at which the extent still fills the view both ways. Its zoom wins even
    // over `_maxZoom`.
    const double widest = std::max(_view.width / _extent.width, _view.height / _extent.height);
    return std::max(std::log2(widest / scaleAt(0)), std::min(zoom, _maxZoom));
}

MapCamera::Pose MapCamera::confined(const Pose& pose) const {
    const double scale = scaleAt(pose.zoom);
    return {{keptWithin(pose.center.x, _view.width / scale, _extent.x, _extent.right()),
             keptWithin(pose.center.y, _view.height / scale, _extent.y, _extent.bottom())},
            pose.zoom};
}

MapCamera::Pose MapCamera::zoomed(double zoom, Point anchor) const {
    const Point fromCenter = anchor - Rect::at({}, _view).center();
    // Solves for the centre that leaves the anchor's land in place: 100 pixels right of the
    // middle, going from scale 1000 to 2000 moves it by 100 * (0.001 - 0.0005) = 0.05. Confining
    // may still shift it near an edge.
    return confined({_pose.center + fromCenter * (1 / scaleAt(_pose.zoom) - 1 / scaleAt(zoom)), zoom});
}

}  // namespace quorvel
