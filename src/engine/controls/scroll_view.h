/*
 * Moves a longer child sprite behind a fixed window. `scrollTo` is the one place that sets the
 * position: it clamps it, shifts the content the opposite way and places the thumb. A touch drags
 * the position directly, while the step of each frame measures the speed of the drag and lets the
 * view glide on after release.
 */
#pragma once

#include <optional>

#include "engine/display/quad.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// A window on longer content, scrolled along one axis by dragging, with inertia, or by the wheel.
class ScrollView : public Sprite {
public:
    enum class Axis { horizontal, vertical };

    ScrollView(Size size, Axis axis);

    double scrollPosition() const { return _position; }
    double maxScrollPosition() const;
    void scrollTo(double target);

    // The window alone counts, so content that reaches beyond it does not widen the bounds.
    Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect::at({}, _size)); }
    DisplayObject* hitTest(Point local) override;
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    Size viewSize() const { return _size; }
    Sprite& content() { return _content; }
    void setContentLength(double length);

    bool onWheel(Point point, double notches) override;

private:
    double along(Point point) const { return _axis == Axis::horizontal ? point.x : point.y; }
    double viewLength() const { return along({_size.width, _size.height}); }
    void follow(const Touch& touch);
    void step();
    void placeThumb();

    Size _size;
    Axis _axis;
    Sprite& _content = add<Sprite>();
    Quad& _thumb = add<Quad>(Size{1, 1});
    double _contentLength = 0;
    double _position = 0;
    double _positionAtLastTick = 0;
    /// Pixels a tick.
    double _velocity = 0;
    std::optional<int> _finger;
    // A drag adds its whole movement since the touch began to this, so small steps never add up to
    // an error.
    double _positionAtGrab = 0;
};

}  // namespace quorvel
