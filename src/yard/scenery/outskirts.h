#pragma once

#include "level/world.h"
#include "widgets/emitters.h"
#include "yard/scenery/junction.h"

namespace quorvel {

/// The living part of a grown yard's scenery: the factory's smoke and the junction. Smoke and traffic rest
/// while the player looks elsewhere.
class Outskirts {
public:
    explicit Outskirts(World& world) : _world(world) {}

    /// Adds whichever of the two the yard has earned and does not show yet.
    void grow(int tracks);
    /// Null until the ninth track.
    Junction* junction() const { return _junction.get(); }

    void checkAFXafterCameraMove();
    void setAmbience(bool on);

private:
    World& _world;
    Ref<Emitter> _factorySmoke;
    Ref<Junction> _junction;
    bool _isAmbienceOn = false;
};

}  // namespace quorvel
