/*
 * Makes textures that cover one whole page, and picks which copy of a picture to draw at a given
 * scale.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <utility>

namespace quorvel {
namespace {

/// Bilinear filtering skips texels when more than about two of them fall on one pixel.
constexpr double MAX_TEXELS_PER_PIXEL = 2.3;

std::uint64_t nextPageId() {
    // The count begins at 1, and being atomic it gives pages made on different threads different
    // ids.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

Texture wholePage(std::shared_ptr<TexturePage> page) {
    const Rect whole = Rect::at({}, page->size());
    return {.box = whole.size(), .full = {std::move(page), whole, whole}};
}

}  // namespace

TexturePage::TexturePage(Bitmap pixels)
    : _id(nextPageId()),
      _size{static_cast<double>(pixels.width()), static_cast<double>(pixels.height())},
      _pixels(std::move(pixels)) {}

TexturePage::TexturePage(std::vector<Band> bands, Size size)
    : _id(nextPageId()), _bands(std::move(bands)), _size(size) {}

Texture Texture::fromBitmap(const Bitmap& bitmap) {
    return wholePage(std::make_shared<TexturePage>(bitmap));
}

Texture Texture::fromFile(const std::filesystem::path& file, Size box) {
    // The file is not opened here, so the page takes its size from `box`.
    return wholePage(std::make_shared<TexturePage>(std::vector{TexturePage::Band{file}}, box));
}

const TextureRegion& Texture::regionFor(double scale) const {
    // A source 200 pixels wide over 100 units stays under the limit of 230 at scale 1; at 0.5 the
    // limit is 115, so the reduced copy is chosen if there is one.
    const bool shimmers = full.source.width > full.place.width * scale * MAX_TEXELS_PER_PIXEL;
    return reduced.page && shimmers ? reduced : full;
}

}  // namespace quorvel
