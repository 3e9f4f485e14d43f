/*
 * Paints rounded enamel plates pixel by pixel and makes buttons from them. For each pixel, the
 * depth inside the rounded outline decides whether it is clear, brass rim, shadowed enamel or
 * plain enamel. Nothing is loaded from the atlas.
 */
#include "app/overlays/enamel_plate.h"

#include <numbers>

#include "engine/display/text_field.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr Color BRASS_SHADE = 0x6E4A17;
constexpr Color BRASS_SHINE = 0xFFF0B8;
constexpr Color PRESSED_TINT = 0xB4B4B4;

/// How far a point lies inside a rounded rectangle; negative outside it.
double depthAt(Point point, Size size, double radius) {
    // x and y count from the centre of the nearest corner's circle. Only if both are positive does
    // the round corner matter; otherwise the nearer straight edge does. In a 100x50 plate of
    // radius 10, the point (2, 25) gives x = 8 and y = -15, so its depth is 2.
    const double x = std::abs(point.x - size.width / 2) - (size.width / 2 - radius);
    const double y = std::abs(point.y - size.height / 2) - (size.height / 2 - radius);
    return radius - (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y));
}

/// The rim is a half-round bead lit from above. `across` runs from its outer edge (0) to its inner one (1),
/// and `facing` is 1 where the outer edge looks up and -1 where it looks down.
Color beadColor(double across, double facing) {
    const double angle = std::clamp(across, 0.0, 1.0) * std::numbers::pi;
    // With facing 1 the light is -0.15 at the outer edge, 0.4 in the middle and -1.05 at the inner
    // edge, so the shine lies on the upper half of the bead. Facing -1 swaps the two edges.
    const double light = 0.45 * facing * std::cos(angle) + std::sin(angle) - 0.6;
    return mix(BRASS, light > 0 ? BRASS_SHINE : BRASS_SHADE, std::min(std::abs(light), 1.0));
}

}  // namespace

Texture paintEnamelPlate(Size size, const PlateStyle& style) {
    const Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    // Taken from the bitmap, so that a fractional size, cut to whole pixels, still gets its rim on
    // all sides.
    const Size whole{static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const double radius = scaleValue(style.cornerRadius);
    const double rim = scaleValue(style.rimWidth);
    // The rim casts its shadow over twice its own width of enamel.
    const double shadowedUntil = 3 * rim;
    for (int y = 0; y < bitmap.height(); ++y) {
        const Color enamel =
            mix(mix(style.enamel, WHITE, 0.08), mix(style.enamel, BLACK, 0.35), y / whole.height);
        const Rgba plain = toRgba(enamel, 1);
        for (int x = 0; x < bitmap.width(); ++x) {
            const Point center{x + 0.5, y + 0.5};
            const double depth = depthAt(center, whole, radius);
            bitmap.at(x, y) = plain;
            // The rest is needed only near the edge; most of a large plate ends here.
            if (depth >= shadowedUntil) continue;
            // The gain in depth one pixel further down: about 1 at the top edge, -1 at the bottom
            // and 0 at the sides.
            const double facing = depthAt(center + Point{0, 1}, whole, radius) - depth;
            // 1 at the inner edge of the rim and 0 where the shadow ends. Squaring it below makes
            // it fade quickly: halfway, the enamel is darkened by 0.125 instead of 0.5.
            const double shadow = std::min((shadowedUntil - depth) / (shadowedUntil - rim), 1.0);
            // Goes from brass to enamel over the one pixel around the rim's inner edge, which
            // smooths it.
            const Color color = mix(beadColor(depth / rim, facing), mix(enamel, BLACK, 0.5 * shadow * shadow),
                                    std::clamp(depth - rim + 0.5, 0.0, 1.0));
            // The outline is smoothed likewise: a pixel centred right on it is half opaque.
            bitmap.at(x, y) = toRgba(color, std::clamp(depth + 0.5, 0.0, 1.0));
        }
    }
    return Texture::fromBitmap(bitmap);
}

EnamelButton::EnamelButton(std::string_view caption, Size size, Color enamel, std::function<void()> action) {
    Image& plate = add<Image>(paintEnamelPlate(size, {enamel, 10, 3}));
    const double margin = scaleValue(10);
    add<TextField>(caption, TextStyle{.size = scaleValue(20), .shrinkToFit = true},
                   Size{size.width - 2 * margin, size.height})
        .x = margin;
    onTouch([&plate, action = std::move(action)](const Touch& touch) {
        const bool isOver = plate.screenBounds().contains(touch.position);
        const bool hasEnded = touch.phase == TouchPhase::ended;
        // Follows the finger, so sliding back onto the plate darkens it again.
        plate.tint = isOver && !hasEnded ? PRESSED_TINT : WHITE;
        // Comes last, after the plate has its normal tint back.
        if (isOver && hasEnded) action();
    });
}

}  // namespace quorvel
