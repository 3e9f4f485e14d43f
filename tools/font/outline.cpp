/*
 * Builds an outline by stamping a soft disc around the texels at the glyph's rim. The glyph itself
 * is pasted first and the discs only ever raise its alpha. Colour stays white throughout; only
 * alpha carries the shape.
 */
#include "font/outline.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr double GROWTH_EMS = 0.08;
/// Half the width of the band in which the outline fades out.
constexpr double SOFTNESS_EMS = 0.035;
// Takes over below 20 pixels, where 0.035 ems would be less than this.
constexpr double MIN_SOFTNESS_PIXELS = 0.7;
constexpr int OPAQUE = 255;

// Tells whether a texel and its four neighbours are all opaque. Texels on the border never count,
// which also keeps the lookups in range.
bool isDeepInside(const Pixmap& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width() - 1 || y == shape.height() - 1) return false;
    return std::min({shape.at(x, y).alpha, shape.at(x - 1, y).alpha, shape.at(x + 1, y).alpha,
                     shape.at(x, y - 1).alpha, shape.at(x, y + 1).alpha}) == OPAQUE;
}

/// A soft disc around one pixel of the glyph. The less that pixel is covered, the farther off the true edge
/// is.
void stampDisc(Pixmap& outline, int centreX, int centreY, double radius, double softness, int reach) {
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Runs from 1 at `radius - softness` to 0 at `radius + softness`, and is one half at
            // the radius. The next step eases both ends of that ramp.
            const double inside =
                std::clamp((radius + softness - std::sqrt(x * x + y * y)) / (2 * softness), 0.0, 1.0);
            const auto alpha =
                static_cast<std::uint8_t>(std::lround(OPAQUE * inside * inside * (3 - 2 * inside)));
            Texel& texel = outline.at(centreX + x, centreY + y);
            // Taking the maximum keeps overlapping discs from adding up and makes their order
            // irrelevant.
            texel.alpha = std::max(texel.alpha, alpha);
        }
    }
}

}  // namespace

GlyphShape outlineOf(const GlyphShape& glyph, int size) {
    const Pixmap& shape = glyph.pixels;
    if (shape.width() == 0 || shape.height() == 0) return glyph;

    const double growth = GROWTH_EMS * size;
    const double softness = std::max(SOFTNESS_EMS * size, MIN_SOFTNESS_PIXELS);
    // The canvas grows by this on each side and a stamp extends no farther, so no disc writes
    // outside it. At size 50 that is 4 + 1.75, rounded to 6.
    const int reach = static_cast<int>(std::lround(growth + softness));
    Pixmap outline(shape.width() + 2 * reach, shape.height() + 2 * reach, CLEAR_WHITE);
    outline.paste(shape, reach, reach);
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            const double coverage = 1.0 * shape.at(x, y).alpha / OPAQUE;
            if (coverage == 0 || isDeepInside(shape, x, y)) continue;
            // At size 50 a fully covered texel gets radius 4.5, one covered by a quarter 3.75.
            stampDisc(outline, x + reach, y + reach, growth + coverage - 0.5, softness, reach);
        }
    }
    // Moving the corner back by the reach keeps the outline centred on its glyph.
    return {std::move(outline), glyph.left - reach, glyph.top - reach};
}

}  // namespace quorvel
