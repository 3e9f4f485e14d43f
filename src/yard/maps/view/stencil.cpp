/*
 * Gathers shapes as a coverage value for each pixel, then blends a colour through them. Lines
 * store their coverage directly, while outlines store signed steps that fill sums along each row
 * before it hands over to stroke. Both use the same buffer, so one kind has to be painted before
 * the other is gathered. Painting clears the buffer for the next shapes.
 */
#include "yard/maps/view/stencil.h"

#include <numeric>
#include <utility>

#include "engine/render/draw_list.h"

namespace quorvel {
namespace {

constexpr int SCANLINES_PER_PIXEL = 8;
/// An edge at the right border spills into two more cells of its row.
constexpr int SPILL = 2;
// At or below this a share changes an opaque pixel by less than half a step. Skipping it also
// keeps blend from dividing zero by zero on a transparent pixel.
constexpr float INVISIBLE = 1.0F / 512;

// Exact for what is not negative, and unlike lround no call into the library for every pixel.
std::uint8_t nearestByte(float value) {
    return static_cast<std::uint8_t>(value + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

void blend(Rgba& pixel, Rgba ink, float share) {
    const float alpha = std::lerp(static_cast<float>(pixel.a), 255.0F, share);
    // Colours are not multiplied by alpha, so the ink weighs by its part of the new alpha. On a
    // transparent pixel that is 1, and nothing of the old colour remains.
    const float weight = 255 * share / alpha;
    const auto mixed = [weight](float under, float over) {
        return nearestByte(under + (over - under) * weight);
    };
    pixel = {mixed(pixel.r, ink.r), mixed(pixel.g, ink.g), mixed(pixel.b, ink.b), nearestByte(alpha)};
}

/// The first of `count` cells whose middle is not before `position`.
int cellFrom(double position, int count) {
    // For 2.5 this is cell 2, and for 2.6 it is cell 3. Used for both start and end, it gives a
    // scanline where two edges meet to just one of them.
    return static_cast<int>(std::ceil(std::clamp(position - 0.5, 0.0, 1.0 * count)));
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

Stencil::Stencil(Bitmap canvas, const Transform& toPixels)
    : _canvas(std::move(canvas)),
      _toPixels(toPixels),
      _cover(static_cast<std::size_t>(_canvas.width() + SPILL) * _canvas.height()) {}

void Stencil::addOutline(std::span<const Point> points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        addEdge(_toPixels.apply(points[i == 0 ? points.size() - 1 : i - 1]), _toPixels.apply(points[i]));
}

void Stencil::fill(Color color, double opacity) {
    if (_isBlank) return;
    for (int y = 0; y < _canvas.height(); ++y) std::partial_sum(row(y).begin(), row(y).end(), row(y).begin());
    stroke(color, opacity);
}

void Stencil::addLine(std::span<const Point> points, double width) {
    for (std::size_t i = 1; i < points.size(); ++i)
        addSegment(_toPixels.apply(points[i - 1]), _toPixels.apply(points[i]), width);
}

void Stencil::stroke(Color color, double opacity) {
    if (std::exchange(_isBlank, true)) return;
    const Rgba ink = toRgba(color, 1);
    for (int y = 0; y < _canvas.height(); ++y) {
        const std::span<float> cover = row(y);
        for (int x = 0; x < _canvas.width(); ++x) {
            // The sum is negative for outlines that run one way and passes 1 where outlines
            // overlap, hence the absolute value and the limit.
            const float share = std::min(std::abs(cover[x]), 1.0F) * static_cast<float>(opacity);
            if (share > INVISIBLE) blend(_canvas.at(x, y), ink, share);
        }
    }
    std::ranges::fill(_cover, 0);
}

void Stencil::addEdge(Point from, Point to) {
    const double winding = (from.y < to.y ? 1.0 : -1.0) / SCANLINES_PER_PIXEL;
    if (from.y > to.y) std::swap(from, to);
    // Edges beyond the left or right border are kept, because the pixels to their right still
    // depend on them. They are clamped to the border below.
    if (to.y < 0 || from.y > _canvas.height()) return;

    const int scanlines = _canvas.height() * SCANLINES_PER_PIXEL;
    const int end = cellFrom(to.y * SCANLINES_PER_PIXEL, scanlines);
    for (int line = cellFrom(from.y * SCANLINES_PER_PIXEL, scanlines); line < end; ++line) {
        // A level edge has no scanlines, so this never divides by zero.
        const double along = ((line + 0.5) / SCANLINES_PER_PIXEL - from.y) / (to.y - from.y);
        const double x = std::clamp(from.x + (to.x - from.x) * along, 0.0, 1.0 * _canvas.width());
        const int cell = static_cast<int>(x);
        const std::span<float> cover = row(line / SCANLINES_PER_PIXEL);
        // Splits the step between two cells: at x = 3.25, cell 3 gets 0.75 of it and cell 4 the
        // rest, so the running sum is 0.75 in cell 3 and whole from cell 4 on.
        cover[cell] += static_cast<float>(winding * (cell + 1 - x));
        cover[cell + 1] += static_cast<float>(winding * (x - cell));
        _isBlank = false;
    }
}

void Stencil::addSegment(Point from, Point to, double width) {
    // A line thinner than a pixel is drawn a pixel wide and paler, or it would break up.
    const double reach = std::max(width, 1.0) / 2 + 0.5;
    const double strength = std::min(width, 1.0);
    const int top = cellFrom(std::min(from.y, to.y) - reach, _canvas.height());
    const int bottom = cellFrom(std::max(from.y, to.y) + reach, _canvas.height());
    if (top == bottom) return;
    const int left = cellFrom(std::min(from.x, to.x) - reach, _canvas.width());
    const int right = cellFrom(std::max(from.x, to.x) + reach, _canvas.width());

    const Point run = to - from;
    // Divided by the squared length, so that the dot product below is the share of the way along.
    // A run of zero stays zero, and the segment becomes a disc.
    const Point perLength = run == Point{} ? run : run * (1 / dot(run, run));
    for (int y = top; y < bottom; ++y) {
        const std::span<float> cover = row(y);
        for (int x = left; x < right; ++x) {
            const Point offset = Point{x + 0.5, y + 0.5} - from;
            const Point gap = offset - run * std::clamp(dot(offset, perLength), 0.0, 1.0);
            if (dot(gap, gap) >= reach * reach) continue;
            const double share = std::min(reach - std::sqrt(dot(gap, gap)), 1.0) * strength;
            // The larger share wins instead of the sum, so joints and crossings get no darker.
            cover[x] = std::max(cover[x], static_cast<float>(share));
            _isBlank = false;
        }
    }
}

std::span<float> Stencil::row(int y) {
    const std::size_t length = _canvas.width() + SPILL;
    return {_cover.data() + y * length, length};
}

}  // namespace quorvel
