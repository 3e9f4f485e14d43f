/*
 * Loads each band file of a texture page and copies its rows to the band's top row in one bitmap
 * of the page's full size.
 */
#pragma once

#include <algorithm>

#include "engine/render/texture.h"

namespace quorvel {

/// The page's bands, joined.
inline Bitmap pixelsOf(const TexturePage& page) {
    const Bitmap whole(static_cast<int>(page.size().width), static_cast<int>(page.size().height));
    for (const TexturePage::Band& band : page.bands()) {
        const Bitmap rows = Bitmap::load(band.file).value();
        std::copy_n(rows.pixels(), rows.width() * rows.height(), &whole.at(0, band.top));
    }
    return whole;
}

}  // namespace quorvel
