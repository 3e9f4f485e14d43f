#include "sheet/pixmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace quorvel {

Pixmap Pixmap::load(const std::filesystem::path& file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // SDL_image would otherwise set itself up on first use, which is not safe from several threads.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);

    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface rgba(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));

    Pixmap pixmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(&pixmap.at(0, y), row, sizeof(Texel) * rgba->w);
    }
    return pixmap;
}

void Pixmap::savePng(const std::filesystem::path& file) const {
    // Unlike SDL_image, libpng can trade size for speed, both here and when the game reads the file.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _texels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

Pixmap Pixmap::part(const TexelRect& rect) const {
    Pixmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) result.at(x, y) = nearest(rect.x + x, rect.y + y);
    }
    return result;
}

void Pixmap::paste(const Pixmap& source, int x, int y) {
    for (int row = 0; row < source._height; ++row) {
        std::copy_n(&source.at(0, row), source._width, &at(x, y + row));
    }
}

}  // namespace quorvel
