#pragma once

#include "engine/core/geometry.h"

namespace quorvel {

class DisplayObject;

enum class TouchPhase { began, moved, ended };

/// One step of a finger, or of the mouse with its button down. Points are in screen pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Point position;
    Point start;
    /// The object on which the touch began.
    DisplayObject* target = nullptr;
};

}  // namespace quorvel
