#pragma once

#include "engine/display/sprite.h"
#include "missions/switcher/switchback/switchback_physics.h"
#include "widgets/picture.h"

namespace quorvel {

/// One of the switchback's points, with the lever that throws it. Closed, it sends a car along the tail into
/// the buffer; open, down the switch piece, which then lies in the way of the car that rolls back. Its
/// layer's origin must be the scene picture's.
class PointLever : public Sprite {
public:
    /// The point's rails are drawn in `railLayer`.
    PointLever(SwitchbackPhysics& physics, int point, Sprite& railLayer);

    bool isOpen() const { return _isOpen; }
    /// A car has lately turned round into the section below.
    bool isSectionBusy() const { return _isSectionBusy; }
    void occupySection();

private:
    void onSwitchTap();
    void layTail();

    SwitchbackPhysics& _physics;
    int _point;
    Picture& _rails;
    Picture& _lever;
    bool _isOpen = false;
    bool _isSectionBusy = false;
};

}  // namespace quorvel
