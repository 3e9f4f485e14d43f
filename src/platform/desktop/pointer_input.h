#pragma once

#include "engine/display/stage.h"

union SDL_Event;

namespace quorvel {

/// Brings the mouse, its wheel and fingers to the stage. The renderer has already taken the letterbox out of
/// their positions.
class PointerInput {
public:
    explicit PointerInput(Stage& stage) : _stage(stage) {}

    void handle(const SDL_Event& event);

private:
    void handleMouseButton(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    bool isOnScreen(Point point) const { return Rect::at({}, _stage.size()).contains(point); }

    Stage& _stage;
    Point _mouse;
};

}  // namespace quorvel
