#pragma once

#include "engine/animation/timer.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// The cars and trucks on the street that crosses the main line.
class StreetTraffic : public Sprite {
public:
    struct Street {
        Rect upperEnd;
        Rect crossing;
        Rect lowerEnd;
    };

    explicit StreetTraffic(const Street& street) : Sprite("cars container"), _street(street) {}

    /// Turning it on sends a wave at once, unless a train holds the crossing; turning it off empties the
    /// street.
    void setOn(bool on);

    /// Stops whoever is still short of the crossing, and tells whether nobody is on it.
    bool holdAndCheckCrossing();
    void release();

private:
    class Vehicle;

    void spawn_class1_cars();

    Street _street;
    Ref<Timer> _nextWave;
    bool _isOn = false;
    bool _isHeld = false;
};

}  // namespace quorvel
