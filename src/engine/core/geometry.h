/*
 * Plain value types for positions, sizes, upright rectangles and affine maps. A rectangle is
 * stored as corner and size, and the operations that combine two of them work on edges and convert
 * back through `fromEdges`. Nothing forbids a negative size: it counts as empty, and the
 * intersection test relies on that. Maps apply to points and rectangles, and chain with the inner
 * one first.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace quorvel {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
};

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
inline Point rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, size.width, size.height};
    }
    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two neighbours lies in just one of them.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Rectangles that only touch do not intersect.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }

    // Rectangles apart give a negative size: spans 0 to 10 and 15 to 20 give left 15, right 10 and
    // width -5. Check `isEmpty` before using the result.
    constexpr Rect intersection(const Rect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle adds nothing, wherever it lies, so a union can be built up from a
        // default `Rect`.
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    constexpr Rect moved(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    // A negative margin shrinks, and may leave an empty rectangle: a width of 10 with margin -6
    // becomes -2.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // One step along x maps to (a, b) and one along y to (c, d); the shift (tx, ty) comes last.
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the mapped one.
    constexpr Rect apply(const Rect& rect) const {
        const Point corner = apply(rect.topLeft());
        // The two sides are mapped without the shift, which `corner` already holds. Their negative
        // parts then push the left and top edges out, their positive parts the right and bottom
        // ones. With a = 0, b = 1, c = -1, d = 0, a 4 by 2 rectangle at the origin has sides (0,
        // 4) and (-2, 0), so the result starts at (-2, 0) and measures 2 by 4.
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return Rect::fromEdges(corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                               corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                               corner.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                               corner.y + std::max(across.y, 0.0) + std::max(down.y, 0.0));
    }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift passes through the outer map: doubling after a shift of 5 shifts by 10.
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    // The factor by which areas grow. It is negative for a mirroring map, hence the absolute value
    // in `scale`.
    constexpr double determinant() const { return a * d - b * c; }

    /// A map that flattens the plane has no inverse; it gives the identity.
    constexpr Transform inverted() const {
        const double det = determinant();
        if (det == 0) return {};
        // For a doubling with tx = 10 the determinant is 4, which gives a = 0.5 and tx = -5: 2
        // maps to 14, and 14 * 0.5 - 5 is 2 again.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// By how much lengths grow, on average.
    double scale() const { return std::sqrt(std::abs(determinant())); }
};

}  // namespace quorvel
