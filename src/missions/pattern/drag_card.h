#pragma once

#include "engine/animation/tween.h"
#include "widgets/picture.h"

namespace quorvel {

/// A picture that the player drags onto something. It hangs above and to the left of the finger, and glides
/// home when it is let go, unless `onDropped` has disposed it. Its layer must be in screen coordinates.
class DragCard : public Picture {
public:
    DragCard(std::string_view textureName, double widthInPoints, double secondsHome);

    void setHome(Point home);

    std::function<void()> onGrabbed;
    std::function<void()> onMoved;
    std::function<void()> onDropped;

private:
    void handle(const Touch& touch);
    void follow(Point place, double seconds);

    Point _home;
    double _secondsHome;
    Tween _move;
};

}  // namespace quorvel
