#include "engine/render/software_geometry.h"

namespace quorvel {
namespace {

/// The renderer multiplies a slanted triangle's area by its texture coordinates in 32 bits, so a large one
/// shows the wrong part of its page. Sides of this many pixels are safe.
constexpr double LONGEST_SLANTED_SIDE = 256;

/// Top left, top right, bottom left, bottom right.
using Corners = std::span<const Vertex, 4>;

int cellsBetween(const Vertex& from, const Vertex& to) {
    return std::max(
        1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / LONGEST_SLANTED_SIDE)));
}

Vertex between(const Vertex& from, const Vertex& to, int step, int steps) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), from.color,
            std::lerp(from.u, to.u, share), std::lerp(from.v, to.v, share)};
}

/// The renderer draws an upright picture whose corners come in another order on the screen, as a mirrored
/// one's do, wrongly: not at all, or with pixels from elsewhere once it is large. So they are put in order,
/// each keeping its place on the page.
std::array<Vertex, 4> inScreenOrder(Corners quad) {
    std::array<Vertex, 4> corners{quad[0], quad[1], quad[2], quad[3]};
    if (corners[0].x > corners[1].x) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (corners[0].y > corners[2].y) {
        std::swap(corners[0], corners[2]);
        std::swap(corners[1], corners[3]);
    }
    return corners;
}

void addPicture(Corners given, std::span<const int> quadIndices, Batch& fitted) {
    const bool isUpright = given[0].y == given[1].y;
    const std::array<Vertex, 4> quad =
        isUpright ? inScreenOrder(given) : std::array<Vertex, 4>{given[0], given[1], given[2], given[3]};
    const int columns = isUpright ? 1 : cellsBetween(quad[0], quad[1]);
    const int rows = isUpright ? 1 : cellsBetween(quad[0], quad[2]);
    for (int cell = 0; cell < rows * columns; ++cell) {
        const int first = static_cast<int>(fitted.vertices.size());
        for (const int index : quadIndices) fitted.indices.push_back(first + index);
        for (int corner = 0; corner < 4; ++corner) {
            const int column = cell % columns + corner % 2;
            fitted.vertices.push_back(between(between(quad[0], quad[1], column, columns),
                                              between(quad[2], quad[3], column, columns),
                                              cell / columns + corner / 2, rows));
        }
    }
}

}  // namespace

void fitForSoftware(const Batch& batch, Batch& fitted) {
    if (batch.key.page) {
        fitted.vertices.clear();
        fitted.indices.clear();
        // Pictures are all quads, with the same six indices each.
        for (std::size_t first = 0; first < batch.vertices.size(); first += 4)
            addPicture(Corners(&batch.vertices[first], 4), std::span(batch.indices).first(6), fitted);
    } else {
        fitted.vertices = batch.vertices;
        fitted.indices = batch.indices;
    }
    // It cuts positions and sizes down separately, which opens seams between tiles.
    for (Vertex& vertex : fitted.vertices) {
        vertex.x = std::round(vertex.x);
        vertex.y = std::round(vertex.y);
    }
}

}  // namespace quorvel
