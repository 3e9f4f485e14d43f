#pragma once

#include <optional>
#include <span>

#include "engine/display/sprite.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

/// The pulsing arrow that shows the way out. Its position is the top left corner of its box either way round.
class GreenArrow : public Sprite {
public:
    explicit GreenArrow(Direction direction);

    /// Its usual place, near the screen's bottom left corner.
    Point corner() const;
    /// Where it lies on the track through `onTrack`, as near as it can to where that track leaves the screen
    /// the way the arrow points, with its whole pulse on screen and clear of every box in `controls`. Where
    /// it can it also lies ahead of the `train` and clear of it and of whatever is `standing` on the tracks,
    /// on the track or else just beside it. All of it is in screen points.
    Point placeOnTrack(Point onTrack, std::span<const Rect> controls, std::span<const Rect> train,
                       std::span<const Rect> standing) const;

    /// Pulses from `place`, or from where it was last shown.
    void show(Point place);
    void show() { show(_home); }
    void hide();

private:
    std::optional<Point> firstClearPlace(Point onTrack, Point beside, std::span<const Rect> obstacles,
                                         double ahead) const;

    Direction _direction;
    Point _home;
};

}  // namespace quorvel
