#pragma once

#include "engine/display/sprite.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

/// The pulsing arrow that shows the way out. Its position is the top left corner of its box either way round.
class GreenArrow : public Sprite {
public:
    explicit GreenArrow(Direction direction);

    /// Its usual place, near the screen's bottom left corner.
    Point corner() const;

    /// Pulses from `place`, or from where it was last shown.
    void show(Point place);
    void show() { show(_home); }
    void hide();

private:
    Direction _direction;
    Point _home;
};

}  // namespace quorvel
