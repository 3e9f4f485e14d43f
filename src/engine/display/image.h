#pragma once

#include "engine/display/display_object.h"

namespace quorvel {

/// Shows a texture. Its own space is the texture's box.
class Image : public DisplayObject {
public:
    Color tint = WHITE;

    explicit Image(Texture texture) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    void setTexture(const Texture& texture) { _texture = texture; }

    /// Puts the pivot at a share of the box: (0.5, 0.5) is its middle, (0, 1) its bottom left corner.
    void alignPivot(Point share);

    Rect boundsUnder(const Transform& toSpace) const override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    Texture _texture;
};

}  // namespace quorvel
