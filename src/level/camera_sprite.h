#pragma once

#include "engine/animation/timer.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// Carries a level's world and scrolls it up and down. A pan goes on while the level is paused.
class CameraSprite : public Sprite {
public:
    CameraSprite();

    /// The world's y at the top edge of the screen: add it to a screen y to get the world y there.
    double scrollOffset() const { return -y; }
    Point toWorld(Point onScreen) const { return {onScreen.x, onScreen.y + scrollOffset()}; }

    /// Eases until this world y is at the top edge, or as near as the reach allows.
    void moveTo(double top);
    /// How far the view may scroll either way, in points.
    void setReach(double points);

    /// Lets a drag on `surface` scroll the world. `onStep` is called before each step of a drag.
    void followDragsOn(DisplayObject& surface, std::function<void()> onStep);
    /// Calls back after each step of the view, before it is drawn, for as long as `owner` lives. The handler
    /// may not ask for more calls.
    void onScroll(const Owner& owner, std::function<void()> handler);

private:
    struct Listener {
        Lifeline owner;
        std::function<void()> handler;
    };

    void step();

    std::vector<Listener> _scrollListeners;
    double _reach = 0;
    double _target = 0;
    double _offsetAtGrab = 0;
    Ref<Timer> _pan;
};

}  // namespace quorvel
