/*
 * Works on straight alpha, where a transparent texel's colour must not leak into its neighbours.
 * Halving and bleeding both sum a small square of texels weighted by alpha and divide the weight
 * out again. Trimming looks at alpha alone.
 */
#include "atlas/retouch.h"

namespace quorvel {
namespace {

/// Adds up texels, each counting as much as it is opaque.
class Blend {
public:
    void add(Texel texel) {
        _red += texel.red * texel.alpha;
        _green += texel.green * texel.alpha;
        _blue += texel.blue * texel.alpha;
        _alpha += texel.alpha;
    }

    Texel colour(std::uint8_t alpha) const {
        // Nothing visible was added: transparent black, and no division by zero.
        if (_alpha == 0) return {};
        return {share(_red, _alpha), share(_green, _alpha), share(_blue, _alpha), alpha};
    }
    // The colour is divided by the summed alpha but the alpha by the count: one opaque red texel
    // among four gives full red at alpha (255 + 2) / 4 = 64.
    Texel average(int count) const { return colour(share(_alpha, count)); }

private:
    static std::uint8_t share(int sum, int parts) { return (sum + parts / 2) / parts; }

    int _red = 0;
    int _green = 0;
    int _blue = 0;
    int _alpha = 0;
};

Blend blendSquare(const Pixmap& picture, int left, int top, int side) {
    Blend blend;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) blend.add(picture.nearest(x, y));
    }
    return blend;
}

}  // namespace

Pixmap halved(const Pixmap& picture) {
    Pixmap half((picture.width() + 1) / 2, (picture.height() + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x)
            half.at(x, y) = blendSquare(picture, 2 * x, 2 * y, 2).average(4);
    }
    return half;
}

TexelRect visiblePart(const Pixmap& picture) {
    int left = picture.width();
    int top = picture.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).alpha == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            // The right and bottom bounds are exclusive, hence 2: a lone texel at x = 5 gives left
            // 4, right 7 and width 3.
            right = std::max(right, std::min(x + 2, picture.width()));
            bottom = std::min(y + 2, picture.height());
        }
    }
    // A wholly transparent picture still yields one texel, so that it has something to pack.
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

void bleedColours(Pixmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Texel& texel = picture.at(x, y);
            // Changing the picture in place is harmless: recoloured texels keep alpha 0 and so add
            // nothing to later squares.
            if (texel.alpha == 0) texel = blendSquare(picture, x - 1, y - 1, 3).colour(0);
        }
    }
}

}  // namespace quorvel
