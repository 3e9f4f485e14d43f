/*
 * Turns SDL pointer events into touches and wheel turns on the stage. The mouse's last known
 * position is kept because a wheel turn is reported there. Touches begin only on the screen, but
 * moves and ends pass from anywhere, so a drag that leaves the screen still ends.
 */
#include "platform/desktop/pointer_input.h"

#include <SDL.h>

#include <limits>

namespace quorvel {
namespace {

/// Fingers have the ids from 0 up.
constexpr int MOUSE_ID = -1;

Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

void PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _mouse = pointAt(event.motion.x, event.motion.y);
            return _stage.touchMoved(MOUSE_ID, _mouse);
        case SDL_MOUSEWHEEL: {
            // The vertical wheel wins. A sideways one is negated, so a roll of 1 to the right
            // counts as -1, like a notch down.
            const double notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX;
            return _stage.turnWheel(_mouse, notches);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        default: return;
    }
}

void PointerInput::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    _mouse = pointAt(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        _stage.touchEnded(MOUSE_ID, _mouse);
    } else if (isOnScreen(_mouse)) {
        _stage.touchBegan(MOUSE_ID, _mouse);
    }
}

void PointerInput::handleFinger(const SDL_Event& event) {
    // SDL's id has 64 bits. Keeping the low 31 makes it non-negative, so no finger passes for the
    // mouse.
    const int id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    const Point point{event.tfinger.x * _stage.size().width, event.tfinger.y * _stage.size().height};
    if (event.type == SDL_FINGERUP) {
        _stage.touchEnded(id, point);
    } else if (event.type == SDL_FINGERMOTION) {
        _stage.touchMoved(id, point);
    } else if (isOnScreen(point)) {
        _stage.touchBegan(id, point);
    }
}

}  // namespace quorvel
