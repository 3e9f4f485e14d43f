/*
 * Puts the factory's smoke and the junction into the world once the track count reaches their
 * thresholds, then switches both on or off together as the camera moves. grow() may be called
 * again and again, because it creates an object only while its reference is empty.
 */
#include "yard/scenery/outskirts.h"

#include "model/model_locator.h"
#include "model/tables/prices.h"
#include "yard/current_yard.h"
#include "yard/scenery/yard_layout.h"

namespace quorvel {
namespace {

constexpr Point CHIMNEY_MOUTH{370, 60};
/// Against a locomotive's exhaust.
constexpr double SMOKE_SCALE = 1.5;

}  // namespace

void Outskirts::grow(int tracks) {
    if (tracks >= FACTORY_FROM_TRACKS && !_factorySmoke) {
        _factorySmoke = _world.objectsAboveContainer.add<Emitter>(Particles::darkSmoke);
        _factorySmoke->setPosition(YardLayout::factoryPlace(_world.tracks) + scaleValue(CHIMNEY_MOUTH));
        _factorySmoke->setScale(scaleValue(SMOKE_SCALE));
        _factorySmoke->emitFor();
    }
    if (tracks == MAX_TRACKS && !_junction) _junction = _world.objectsContainer.add<Junction>(_world.tracks);
}

void Outskirts::checkAFXafterCameraMove() {
    if (_junction)
        setAmbience(_world.scrollOffset() - screenHeight() / 2 <= YardLayout::factoryPlace(_world.tracks).y);
}

void Outskirts::setAmbience(bool on) {
    // exchange() stores the new state and yields the old one, so the emitter and the traffic are
    // touched only on a change.
    if (std::exchange(_isAmbienceOn, on) == on) return;
    on ? _factorySmoke->emitFor() : _factorySmoke->stop();
    _junction->traffic().setOn(on);
}

}  // namespace quorvel
