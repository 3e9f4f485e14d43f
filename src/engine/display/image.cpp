/*
 * Measures and draws one texture as a quad, using the region that suits the scale on screen.
 */
#include "engine/display/image.h"

namespace quorvel {

void Image::alignPivot(Point share) {
    pivotX = share.x * _texture.box.width;
    pivotY = share.y * _texture.box.height;
}

Rect Image::boundsUnder(const Transform& toSpace) const {
    return toSpace.apply(Rect::at({}, _texture.box));
}

void Image::draw(DrawList& list, const DrawState& state) const {
    const TextureRegion& region = _texture.regionFor(state.transform.scale());
    // A region without a page draws nothing, but the bounds still follow the texture's box.
    if (region.page) list.addQuad(state, *region.page, region.source, region.place, tint);
}

}  // namespace quorvel
