#pragma once

#include "engine/animation/tween.h"
#include "engine/display/display_object.h"

namespace quorvel {

/// Makes what is tapped hop, one thing at a time. However quick the taps, each lands where it stood.
class Hopper {
public:
    /// So many points up and back, in so many seconds each way.
    void hop(DisplayObject& object, double height = 5, double seconds = 0.05);
    /// Puts down what is in the air.
    void settle();

private:
    Ref<DisplayObject> _airborne;
    double _restY = 0;
    Tween _tween;
};

}  // namespace quorvel
