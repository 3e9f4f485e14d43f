#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace quorvel {

/// One picture as the graphics card holds it: a page of an atlas or a font, or a loose picture.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    /// A file with some of the page's rows. Bands are decoded side by side, and a large page is never in
    /// memory twice.
    struct Band {
        std::filesystem::path file;
        int top = 0;
    };

    explicit TexturePage(Bitmap pixels);
    /// A page that keeps no pixels of its own. A renderer reads those that it was not handed beforehand.
    TexturePage(std::vector<Band> bands, Size size);

    /// Never used twice in a process, unlike the page's address.
    std::uint64_t id() const { return _id; }
    Size size() const { return _size; }
    /// A page has either bands or pixels.
    const std::vector<Band>& bands() const { return _bands; }
    const Bitmap& pixels() const { return _pixels; }

private:
    std::uint64_t _id;
    std::vector<Band> _bands;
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
