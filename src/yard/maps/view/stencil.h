#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace quorvel {

/// Paints smooth shapes into a bitmap, on any thread and alike for every renderer. Shapes are gathered first
/// and painted together, so that translucent ones do not darken where they meet.
class Stencil {
public:
    /// `toPixels` applies to every point given.
    explicit Stencil(Bitmap canvas, const Transform& toPixels = {});

    /// A closed outline. One that runs the other way round cuts a hole.
    void addOutline(std::span<const Point> points);
    /// Paints the inside of the outlines, and forgets them.
    void fill(Color color, double opacity = 1);

    /// With round ends and corners, `width` pixels wide. A line that ends where it starts is a disc.
    void addLine(std::span<const Point> points, double width);
    /// Paints the lines, and forgets them.
    void stroke(Color color, double opacity = 1);

private:
    void addEdge(Point from, Point to);
    void addSegment(Point from, Point to, double width);
    std::span<float> row(int y);

    Bitmap _canvas;
    Transform _toPixels;
    /// For lines, how much of each pixel is covered; for outlines, how much more than of the one to its left.
    std::vector<float> _cover;
    bool _isBlank = true;
};

}  // namespace quorvel
