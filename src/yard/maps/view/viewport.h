#pragma once

#include <numbers>

#include "engine/core/geometry.h"

// The map is in Web Mercator: the world is a square from (0, 0) in the north-west to (1, 1) in the
// south-east.
namespace quorvel {

inline Point projectToWorld(double lat, double lng) {
    using std::numbers::pi;
    return {(lng + 180) / 360, 0.5 - std::asinh(std::tan(lat * pi / 180)) / (2 * pi)};
}

/// A part of the world at some zoom, as a rectangle of pixels.
struct Viewport {
    static constexpr double WORLD_POINTS_AT_ZOOM_0 = 256;

    double zoom = 0;
    /// Zooms are measured in design points, so that every screen shows the same width of land.
    double pixelsPerPoint = 1;
    /// Counted from the world's north-west corner.
    Rect pixels;

    /// The width of the world in pixels.
    double scale() const { return WORLD_POINTS_AT_ZOOM_0 * std::exp2(zoom) * pixelsPerPoint; }
    /// From the world to pixels counted from the viewport's own corner.
    Transform fromWorld() const { return {.a = scale(), .d = scale(), .tx = -pixels.x, .ty = -pixels.y}; }
    /// What shows, and a margin of pixels around it.
    Rect worldArea(double margin = 0) const {
        return Transform{.a = 1 / scale(), .d = 1 / scale()}.apply(pixels.grown(margin));
    }

    bool operator==(const Viewport&) const = default;
};

}  // namespace quorvel
