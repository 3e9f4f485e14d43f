/*
 * Moves pixels between PNG files and memory through libpng's simplified interface, and copies
 * rectangles between pictures.
 */
#include "sheet/pixmap.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace quorvel {

Pixmap Pixmap::load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        // Set between the two read calls, this makes libpng convert any PNG to the four bytes of a
        // Texel.
        image.format = PNG_FORMAT_RGBA;
        Pixmap pixmap(static_cast<int>(image.width), static_cast<int>(image.height));
        // A row stride of 0 means tightly packed rows, as `_texels` holds them.
        if (png_image_finish_read(&image, nullptr, pixmap._texels.data(), 0, nullptr)) return pixmap;
    }
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), image.message));
}

void Pixmap::savePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _texels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

// The picture needs at least one pixel, as there must be an edge to repeat.
Pixmap Pixmap::part(const TexelRect& rect) const {
    Pixmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) result.at(x, y) = nearest(rect.x + x, rect.y + y);
    }
    return result;
}

// Replaces texels, alpha included, without blending. Nothing is clipped, so the source must fit at
// that position.
void Pixmap::paste(const Pixmap& source, int x, int y) {
    for (int row = 0; row < source._height; ++row) {
        std::copy_n(&source.at(0, row), source._width, &at(x, y + row));
    }
}

}  // namespace quorvel
