/*
 * Decodes the land from compact bytes: the two corners of the extent, then the paths of each
 * layer, then the places. Each position is stored as a step from the one read before it, even
 * across paths and places, so nothing can be skipped or read in another order. Failures are not
 * checked on the way: the Reader goes on with zeros and decode() judges at the end.
 */
#include "yard/maps/view/geography.h"

#include <cstdint>

namespace quorvel {
namespace {

constexpr double GRID = 1 << 21;
constexpr int MAX_NUMBER_BITS = 28;

/// Once something does not fit, it reads nothing but zeros.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool hasReadAll() const { return _rest.empty() && !_hasFailed; }

    // Seven bits to a byte, the lowest first, with the top bit set while more follow: 0xAC 0x02
    // gives 44 + (2 << 7) = 300. It fails if the bytes run out or a fourth one still announces
    // another.
    std::size_t number() {
        std::size_t value = 0;
        for (int shift = 0; shift < MAX_NUMBER_BITS && !_rest.empty(); shift += 7) {
            const auto byte = static_cast<std::uint8_t>(take(1).front());
            value |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
        return fail();
    }

    // count() passes in the bytes left before its own number is read, so a damaged count cannot
    // ask for a huge vector: with 5 bytes left, 4 is the most.
    std::size_t numberBelow(std::size_t limit) {
        const std::size_t value = number();
        return value < limit ? value : fail();
    }

    /// Of things that take at least a byte each.
    std::size_t count() { return numberBelow(_rest.size()); }

    Point point() {
        _last.x += step();
        _last.y += step();
        if (!Rect{0, 0, 1, 1}.contains(_last)) fail();
        return _last;
    }

    std::string_view text() { return take(count()); }

private:
    // The lowest bit is the sign and the rest the distance on the grid: 6 means +3 / GRID, 7 means
    // -3 / GRID.
    double step() {
        const std::size_t value = number();
        return static_cast<double>(value >> 1) / (value & 1 ? -GRID : GRID);
    }

    std::string_view take(std::size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Dropping the rest makes all later reads fail too, so later counts are 0 and the loops end
    // soon.
    std::size_t fail() {
        _hasFailed = true;
        _rest = {};
        return 0;
    }

    std::string_view _rest;
    Point _last;
    bool _hasFailed = false;
};

MapPath readPath(Reader& reader) {
    MapPath path{.points = std::vector<Point>(reader.count())};
    // `least` and `most` start at the opposite corners of the world's square, so that the first
    // point replaces both.
    Point least{1, 1};
    Point most;
    for (Point& point : path.points) {
        point = reader.point();
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    // A line that runs due north must not count as empty.
    path.bounds = Rect::fromEdges(least.x, least.y, most.x, most.y).grown(1 / GRID);
    return path;
}

Place readPlace(Reader& reader) {
    Place place{.position = reader.point()};
    // The limit makes the cast valid, as a number outside the enum fails and becomes 0.
    place.kind = static_cast<Place::Kind>(reader.numberBelow(Place::KINDS));
    // Stored in hundredths: 650 stands for zoom 6.5.
    place.minZoom = static_cast<double>(reader.number()) / 100;
    place.name = reader.text();
    return place;
}

}  // namespace

std::optional<Geography> Geography::decode(std::string_view bytes) {
    Reader reader(bytes);
    const Point northWest = reader.point();
    const Point southEast = reader.point();
    Geography geography{.extent = Rect::fromEdges(northWest.x, northWest.y, southEast.x, southEast.y)};
    for (std::vector<MapPath>& layer : geography.layers) {
        layer.resize(reader.count());
        for (MapPath& path : layer) path = readPath(reader);
    }
    geography.places.resize(reader.count());
    for (Place& place : geography.places) place = readPlace(reader);

    // Bytes left over count as a failure as well.
    if (!reader.hasReadAll() || geography.extent.isEmpty()) return std::nullopt;
    return geography;
}

}  // namespace quorvel
