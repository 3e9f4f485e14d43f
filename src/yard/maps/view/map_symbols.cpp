/*
 * Paints the map's pins, dots and cards into bitmaps and turns them into textures. Each picture is
 * a chain of shapes on one Symbol, laid from back to front, with coordinates in points from the
 * middle and y running down. Outlines are drawn smaller than the picture by as much as they are
 * grown, so that the round corners just fit.
 */
#include "yard/maps/view/map_symbols.h"

#include <numbers>

#include "engine/render/draw_list.h"
#include "model/model_locator.h"
#include "yard/maps/view/stencil.h"

namespace quorvel {
namespace {

// In points.
constexpr Size PIN{24, 34};
constexpr double PIN_RIM = 1.3;
constexpr double PIN_EYE = 8.5;
constexpr int PIN_CORNERS = 32;
constexpr double CARD_CORNER = 6;
constexpr int CARD_SHADOW = 3;
constexpr double CARD_SHADOW_OPACITY = 0.1;
constexpr Size CARD_POINTER{18, 12};

/// A bitmap to paint in points, from its middle.
class Symbol {
public:
    /// Filtering mixes in the colour of transparent pixels too, so they are given the edge's.
    Symbol(Size points, Color edge) : _bitmap(evenPixels(points.width), evenPixels(points.height)) {
        std::fill_n(_bitmap.pixels(), _bitmap.width() * _bitmap.height(), toRgba(edge, 0));
    }

    /// Paints a closed outline, grown by `growth` with round corners.
    Symbol& shape(std::vector<Point> outline, double growth, Color color, double opacity = 1) {
        const double scale = scaleValue(1);
        Stencil stencil(_bitmap,
                        {.a = scale, .d = scale, .tx = _bitmap.width() / 2.0, .ty = _bitmap.height() / 2.0});
        stencil.addOutline(outline);
        stencil.fill(color, opacity);
        // Lines are not closed by themselves as outlines are. For a single point this makes a
        // segment of no length, which is stroked as a disc, while the fill finds nothing to paint.
        outline.push_back(outline.front());
        // Half of the stroke lies inside the outline. There a translucent shape is painted twice,
        // so the callers cover that part with an opaque one.
        stencil.addLine(outline, scaleValue(2 * growth));
        stencil.stroke(color, opacity);
        return *this;
    }

    Symbol& disc(Point center, double width, Color color) { return shape({center}, width / 2, color); }

    Texture texture() const { return Texture::fromBitmap(_bitmap); }

private:
    // Rounds up to an even number: 13.5 pixels become 14.
    static int evenPixels(double points) { return 2 * static_cast<int>(std::ceil(scaleValue(points) / 2)); }

    Bitmap _bitmap;
};

/// A circle, and its two tangents that meet `drop` below its centre.
std::vector<Point> teardrop(Point center, double radius, double drop) {
    // The angle from straight down to where a tangent touches, since the radius there is square to
    // the tangent. It needs a drop longer than the radius. For the pin, 9.4 and 19.4 give about 61
    // degrees, and the arc runs over the top to 299.
    const double first = std::acos(radius / drop);
    std::vector<Point> outline{center + Point{0, drop}};
    for (int corner = 0; corner <= PIN_CORNERS; ++corner) {
        const double angle = std::lerp(first, 2 * std::numbers::pi - first, 1.0 * corner / PIN_CORNERS);
        outline.push_back(center + Point{std::sin(angle), std::cos(angle)} * radius);
    }
    return outline;
}

}  // namespace

Texture paintPin(Color body, Color eye) {
    const Point head{0, (PIN.width - PIN.height) / 2};
    // Set in by two rims: growing it by both gives the rim's shape, and by one the body's. The tip
    // is at -5 + 19.4 = 14.4, and 2.6 more reaches the bottom edge at 17.
    const std::vector<Point> outline =
        teardrop(head, PIN.width / 2 - 2 * PIN_RIM, PIN.height - PIN.width / 2 - 2 * PIN_RIM);
    const Color rim = mix(body, BLACK, 0.45);
    return Symbol(PIN, rim)
        .shape(outline, 2 * PIN_RIM, rim)
        .shape(outline, PIN_RIM, body)
        .disc(head, PIN_EYE, eye)
        .texture();
}

Texture paintTownDot(double widthInPoints, Color ink, Color halo) {
    return Symbol({widthInPoints, widthInPoints}, halo)
        .disc({}, widthInPoints, halo)
        .disc({}, widthInPoints - 2, ink)
        .texture();
}

Texture paintCard(Size inside) {
    const Point half = Point{inside.width, inside.height} * (0.5 / scaleValue(1));
    const std::vector<Point> corners{-half, {half.x, -half.y}, half, {-half.x, half.y}};
    const double margin = CARD_CORNER + CARD_SHADOW;
    Symbol card({2 * (half.x + margin), 2 * (half.y + margin)}, BLACK);
    // The rings overlap, so the shadow fades outwards: three layers next to the card make about
    // 0.27, then two make 0.19 and the last 0.1.
    for (int ring = CARD_SHADOW; ring > 0; --ring)
        card.shape(corners, CARD_CORNER + ring, BLACK, CARD_SHADOW_OPACITY);
    return card.shape(corners, CARD_CORNER, WHITE).texture();
}

Texture paintCardPointer() {
    const Point half{CARD_POINTER.width / 2 - 2, CARD_POINTER.height / 2};
    const std::vector<Point> corners{-half, {half.x, -half.y}, {0, half.y - 2}};
    // Only the lower half casts a shadow, which keeps it off the card that the top overlaps.
    const std::vector<Point> shaded{{-half.x / 2, 0}, {half.x / 2, 0}, corners.back()};
    return Symbol(CARD_POINTER, WHITE)
        .shape(shaded, 2, BLACK, 2 * CARD_SHADOW_OPACITY)
        .shape(corners, 1, WHITE)
        .texture();
}

}  // namespace quorvel
