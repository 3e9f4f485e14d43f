#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quorvel {

/// Straight alpha.
struct Texel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Texel&) const = default;
};

struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory. Reading and writing throw `std::runtime_error` with the file's name.
class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height, Texel fill = {})
        : _width(width), _height(height), _texels(static_cast<std::size_t>(width) * height, fill) {}

    static Pixmap load(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    int width() const { return _width; }
    int height() const { return _height; }

    Texel& at(int x, int y) { return _texels[y * _width + x]; }
    const Texel& at(int x, int y) const { return _texels[y * _width + x]; }
    /// Beyond an edge, the edge is repeated.
    const Texel& nearest(int x, int y) const {
        return at(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
    }

    /// The part may reach beyond the edges, as in `nearest`.
    Pixmap part(const TexelRect& rect) const;
    void paste(const Pixmap& source, int x, int y);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Texel> _texels;
};

}  // namespace quorvel
