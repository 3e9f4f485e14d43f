#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace quorvel {

/// One picture as the graphics card holds it: a page of an atlas or a font, or a loose picture.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    explicit TexturePage(Bitmap pixels);
    /// A page that is read from its file when a renderer asks for it, unless it was given pixels before.
    TexturePage(std::filesystem::path file, Size size);

    /// Never used twice in a process, unlike the page's address.
    std::uint64_t id() const { return _id; }
    Size size() const { return _size; }
    const std::filesystem::path& file() const { return _file; }

    void setPixels(Bitmap pixels) { _pixels = std::move(pixels); }
    /// For a renderer. A page that can read its pixels again does not keep them.
    Bitmap takePixels();

private:
    std::uint64_t _id;
    std::filesystem::path _file;
    Size _size;
    Bitmap _pixels;
};

/// A rectangle of a page, and where it is drawn.
struct TextureRegion {
    std::shared_ptr<TexturePage> page;
    /// In pixels of the page.
    Rect source;
    /// From the top left of the texture's box. Trimming leaves it smaller than the box, an overhang larger.
    Rect place;
};

/// A picture to draw. Layout, collisions and touches know only its box.
struct Texture {
    Size box;
    TextureRegion full;
    /// A half-size copy, if the picture is also shown much smaller than it was drawn.
    TextureRegion reduced;

    /// The whole bitmap, one unit a pixel.
    static Texture fromBitmap(const Bitmap& bitmap);
    /// A whole picture file, stretched over `box` and read when it is first drawn.
    static Texture fromFile(const std::filesystem::path& file, Size box);

    /// The sharpest region that does not shimmer at this many screen pixels a unit.
    const TextureRegion& regionFor(double scale) const;
};

}  // namespace quorvel
