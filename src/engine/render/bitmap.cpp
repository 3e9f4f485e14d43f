/*
 * Reads PNG and JPEG into shared RGBA pixels, saves them as PNG and resizes them by averaging.
 * load and decode differ only in the SDL stream they open; BitmapDecoder::read takes that stream
 * over, closes it and brings the pixels to the one format that the rest of the code relies on.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace quorvel {
namespace {

using Surface = std::shared_ptr<SDL_Surface>;

/// SDL keeps each thread's last error, and frees it by itself only for the threads that it started.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

// Weights each colour by its alpha, so transparent pixels do not tint the result: opaque red
// beside a transparent pixel stays full red, with alpha 255 / 2 = 127. The area must not be empty,
// since its sides are divisors.
Rgba averageOf(const Bitmap& source, const SDL_Rect& area) {
    std::uint64_t r = 0, g = 0, b = 0, alpha = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Rgba pixel = source.at(x, y);
            const std::uint64_t weight = pixel.a;
            r += pixel.r * weight;
            g += pixel.g * weight;
            b += pixel.b * weight;
            alpha += weight;
        }
    }
    if (alpha == 0) return {};
    return {static_cast<std::uint8_t>(r / alpha), static_cast<std::uint8_t>(g / alpha),
            static_cast<std::uint8_t>(b / alpha), static_cast<std::uint8_t>(alpha / area.w / area.h)};
}

}  // namespace

struct BitmapDecoder {
    // The bitmap keeps SDL's own pixels: a copy of an atlas page would double the peak of memory.
    static std::optional<Bitmap> read(SDL_RWops* source) {
        static std::once_flag codecsLoaded;
        // Several threads may decode at once, so the codecs are set up under a once_flag.
        std::call_once(codecsLoaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
        // Made when a thread first comes by, and destroyed when that thread ends. It stands before
        // the null check so that a thread whose stream failed to open is covered too.
        thread_local const ThreadCleanup cleanup;
        if (!source) return std::nullopt;

        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(source, SDL_RWclose);
        Surface surface(IMG_isPNG(source) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
        // at() and pitch() count on four bytes a pixel, in the order r, g, b, a. A failed
        // conversion leaves null, which the check below catches along with a failed load.
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            surface =
                Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        }
        if (!surface) return std::nullopt;

        Bitmap bitmap;
        bitmap._width = surface->w;
        bitmap._height = surface->h;
        // Points at the pixels but shares ownership of the surface, which is freed with the last
        // bitmap that uses it.
        bitmap._pixels = std::shared_ptr<Rgba>(surface, static_cast<Rgba*>(surface->pixels));
        return bitmap;
    }
};

Bitmap::Bitmap(int width, int height) : _width(width), _height(height) {
    const auto storage = std::make_shared<std::vector<Rgba>>(static_cast<std::size_t>(width) * height);
    _pixels = std::shared_ptr<Rgba>(storage, storage->data());
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    return BitmapDecoder::read(SDL_RWFromFile(file.c_str(), "rb"));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    return BitmapDecoder::read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, so freeing it leaves them to the bitmap.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels(), _width, _height, 32, pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::resized(int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * _height / height;
        // Both edges are rounded down from the same formula, so neighbours meet without gap or
        // overlap: 5 rows made into 2 are split into 2 and 3. When enlarging, the difference can
        // be 0, and the minimum of 1 repeats a source row.
        const int rows = std::max(1, (y + 1) * _height / height - top);
        for (int x = 0; x < width; ++x) {
            const int left = x * _width / width;
            const int columns = std::max(1, (x + 1) * _width / width - left);
            result.at(x, y) = averageOf(*this, {left, top, columns, rows});
        }
    }
    return result;
}

}  // namespace quorvel
