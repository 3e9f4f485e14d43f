#pragma once

#include "engine/display/display_object.h"

namespace quorvel {

/// A rectangle of one colour. At alpha 0 it is an invisible area that takes touches.
class Quad : public DisplayObject {
public:
    Color color;

    explicit Quad(Size size, Color fill = WHITE, double opacity = 1) : color(fill), _size(size) {
        alpha = opacity;
    }

    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect::at({}, _size)); }
    void draw(DrawList& list, const DrawState& state) const override {
        list.addQuad(state, Rect::at({}, _size), color);
    }

private:
    Size _size;
};

}  // namespace quorvel
