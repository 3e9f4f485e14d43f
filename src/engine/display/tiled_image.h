#pragma once

#include "engine/display/display_object.h"

namespace quorvel {

/// Fills a rectangle with a seamless texture, each tile `tileScale` times the size of the texture's box.
class TiledImage : public DisplayObject {
public:
    TiledImage(Texture texture, Size size, double tileScale = 1)
        : _texture(std::move(texture)), _size(size), _tileScale(tileScale) {}

    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect::at({}, _size)); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    Texture _texture;
    Size _size;
    double _tileScale;
};

}  // namespace quorvel
