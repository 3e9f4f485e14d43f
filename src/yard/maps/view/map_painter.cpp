/*
 * Renders one view of the map into a new bitmap, from the ground picture up through rivers, water
 * and borders. Each layer of lines, and the water, is gathered in one shared stencil and painted
 * before the next is begun, so the order of calls is the order of paint. The stencil's copy of the
 * canvas shares its pixels, so what it paints shows in the bitmap returned.
 */
#include "yard/maps/view/map_painter.h"

#include <fstream>
#include <sstream>

#include "yard/maps/view/stencil.h"

namespace quorvel {
namespace {

/// Rivers end under the water that they run into, and borders lie over both.
constexpr std::array LINES_UNDER_WATER{Geography::countyLines, Geography::rivers};
constexpr std::array LINES_OVER_WATER{Geography::water, Geography::stateLines, Geography::countryLines};

/// Where a column or row of the canvas falls between two of the ground's.
struct Between {
    int first = 0;
    int second = 0;
    /// The share of the second, in 256ths.
    int weight = 0;
};

// Maps the middles of pixels to the middles of texels, hence both halves. With 4 pixels over all
// of 2 texels, the positions -0.25, 0.25, 0.75 and 1.25 are clamped to 0, 0.25, 0.75 and 1, which
// gives the weights 0, 64, 192 and 0. Beyond the ground its edge repeats.
std::vector<Between> resample(int pixels, double start, double length, int texels) {
    std::vector<Between> samples;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const double at =
            std::clamp((start + length * (pixel + 0.5) / pixels) * texels - 0.5, 0.0, texels - 1.0);
        const int first = static_cast<int>(at);
        samples.push_back({first, std::min(first + 1, texels - 1), static_cast<int>((at - first) * 256)});
    }
    return samples;
}

Rgba mixed(Rgba first, Rgba second, int weight) {
    const auto channel = [weight](int a, int b) {
        // The 128 rounds to the nearest: 100 and 200 at weight 64 give 32128 >> 8, which is 125.
        return static_cast<std::uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
    };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b), 255};
}

}  // namespace

std::shared_ptr<const MapPainter> MapPainter::load(const std::filesystem::path& folder,
                                                   const MapStyle& style) {
    std::ostringstream bytes;
    bytes << std::ifstream(folder / "geography.bin", std::ios::binary).rdbuf();
    std::optional<Geography> geography = Geography::decode(bytes.view());
    std::optional<Bitmap> ground = Bitmap::load(folder / style.ground);
    if (!geography || !ground) return nullptr;
    return std::make_shared<MapPainter>(std::move(*geography), std::move(*ground), style);
}

Bitmap MapPainter::paint(const Viewport& viewport) const {
    Bitmap canvas(static_cast<int>(viewport.pixels.width), static_cast<int>(viewport.pixels.height));
    paintGround(canvas, viewport);

    Stencil stencil(canvas, viewport.fromWorld());
    const auto strokeLayer = [&](Geography::Layer layer) {
        const MapStyle::Line& line = _style.lines[layer];
        const double opacity = line.opacity.at(viewport.zoom);
        if (opacity == 0) return;
        const double width = line.width.at(viewport.zoom) * viewport.pixelsPerPoint;
        // A line paints beyond its points by half its width and half a pixel, so paths just
        // outside the view still count.
        const Rect reach = viewport.worldArea(width + 1);
        for (const MapPath& path : _geography.layers[layer]) {
            if (path.bounds.intersects(reach)) stencil.addLine(path.points, width);
        }
        stencil.stroke(line.color, opacity);
    };

    std::ranges::for_each(LINES_UNDER_WATER, strokeLayer);
    const Rect area = viewport.worldArea();
    // All shores are gathered before the one fill, so that an outline running the other way can
    // cut an island out of its lake.
    for (const MapPath& shore : _geography.layers[Geography::water]) {
        if (shore.bounds.intersects(area)) stencil.addOutline(shore.points);
    }
    stencil.fill(_style.water);
    std::ranges::for_each(LINES_OVER_WATER, strokeLayer);
    return canvas;
}

void MapPainter::paintGround(const Bitmap& canvas, const Viewport& viewport) const {
    const Rect extent = _geography.extent;
    const Transform fromShares{.a = extent.width, .d = extent.height, .tx = extent.x, .ty = extent.y};
    // The view as shares of the ground: with an extent from 10 to 50, a view from 20 to 30 starts
    // at 0.25 and is 0.25 long.
    const Rect part = fromShares.inverted().apply(viewport.worldArea());
    const std::vector<Between> columns = resample(canvas.width(), part.x, part.width, _ground.width());
    const std::vector<Between> rows = resample(canvas.height(), part.y, part.height, _ground.height());

    std::vector<Rgba> line(_ground.width());
    Rgba* pixel = canvas.pixels();
    for (const Between& row : rows) {
        // Blends two ground rows once for the whole canvas row, and only between the outermost
        // columns used. The columns ascend, so the first and last bound them.
        for (int x = columns.front().first; x <= columns.back().second; ++x)
            line[x] = mixed(_ground.at(x, row.first), _ground.at(x, row.second), row.weight);
        for (const Between& column : columns)
            *pixel++ = mixed(line[column.first], line[column.second], column.weight);
    }
}

}  // namespace quorvel
