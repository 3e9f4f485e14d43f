#pragma once

#include "engine/display/sprite.h"
#include "missions/switcher/switchback/switchback_physics.h"

namespace quorvel {

/// A car on its way down the switchback: the picture that follows a body. The body is on the track from the
/// car's making to its disposal. Its layer's origin must be the scene picture's.
class FreightCarBox2D : public Sprite {
public:
    FreightCarBox2D(SwitchbackPhysics& physics, int number);

    /// It has reached the bottom and been paid for.
    bool isSuccess = false;

    /// Once a tick, after the physics.
    void followBody();
    /// It is wedged, or has dropped out of the world.
    bool hasComeToGrief() const;

private:
    void garbage() override { _physics.remove(_number); }

    SwitchbackPhysics& _physics;
    int _number;
    Point _restingPlace;
    int _ticksAtRest = 0;
};

}  // namespace quorvel
