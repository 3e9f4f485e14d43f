#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// The root of the display tree, where touches come in. Positions are screen pixels.
class Stage final : public Sprite {
public:
    explicit Stage(Size size) : _size(size) {}

    Size size() const { return _size; }

    /// A touch belongs to the object on which it began and bubbles up from there. Nobody hears it while that
    /// object is hidden, untouchable or out of the tree.
    void touchBegan(int id, Point point);
    void touchMoved(int id, Point point) { dispatch(id, TouchPhase::moved, point); }
    void touchEnded(int id, Point point) { dispatch(id, TouchPhase::ended, point); }
    /// Forgets the touches under way without ending them, so that none becomes a tap.
    void cancelTouches() { _fingers.clear(); }
    bool isDown(int id) const { return std::ranges::find(_fingers, id, &Finger::id) != _fingers.end(); }

    /// Positive notches turn away from the player.
    void turnWheel(Point point, double notches);

    /// The object that a touch at the point would belong to.
    DisplayObject* objectAt(Point point) { return touchable ? hitTest(point) : nullptr; }

private:
    struct Finger {
        int id = 0;
        Point start;
        Ref<DisplayObject> target;
    };

    bool isStage() const override { return true; }
    void dispatch(int id, TouchPhase phase, Point point);

    Size _size;
    std::vector<Finger> _fingers;
};

}  // namespace quorvel
