#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace quorvel {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row, with straight alpha. Copies share them.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// PNG or JPEG. Both give nothing for what cannot be read, and may be called from any thread.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    static std::optional<Bitmap> decode(std::string_view bytes);

    bool savePng(const std::filesystem::path& file) const;

    /// Averages the pixels that each new one covers.
    Bitmap resized(int width, int height) const;

    int width() const { return _width; }
    int height() const { return _height; }
    int pitch() const { return _width * static_cast<int>(sizeof(Rgba)); }
    bool isEmpty() const { return !_pixels; }
    Rgba* pixels() const { return _pixels.get(); }
    Rgba& at(int x, int y) const { return pixels()[static_cast<std::ptrdiff_t>(y) * _width + x]; }

private:
    friend struct BitmapDecoder;

    int _width = 0;
    int _height = 0;
    std::shared_ptr<Rgba> _pixels;
};

}  // namespace quorvel
