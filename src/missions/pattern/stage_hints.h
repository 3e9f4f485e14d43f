#pragma once

#include "engine/display/sprite.h"

// The hints of the mission stages. Each goes by itself, and may be disposed earlier.
namespace quorvel {

/// How a hint's pointer moves. Lengths are points.
struct Bobbing {
    double rise = 10;
    double seconds = 0.5;
    int runs = 10;
    /// Otherwise each run starts from its place again.
    bool swingsBack = true;
    /// Between the pointer and its caption.
    double captionGap = 5;
};

/// The quick upward flicks that ask for taps on a locomotive.
inline constexpr Bobbing FLICKING{.rise = 20, .seconds = 0.4, .swingsBack = false, .captionGap = 10};

/// A hand with its top left corner at `place`, and a caption under it.
class TapHint : public Sprite {
public:
    static constexpr double HAND_WIDTH = 70;

    TapHint(Point place, std::string_view caption, const Bobbing& bobbing = {});
};

/// A hand that shows a drag several times.
class DragHint : public Sprite {
public:
    DragHint(Point from, Point to, int runs);
};

/// A shunter who waves the train down, and an arrow at the red line.
class RedLineHint : public Sprite {
public:
    RedLineHint(const Rect& line, std::string_view figure, double arrowWidth);
};

}  // namespace quorvel
