/*
 * Keeps one hop going at a time and remembers the resting height, so an interrupted hop can be
 * undone.
 */
#include "widgets/hopper.h"

#include "model/model_locator.h"
#include "widgets/level_clock.h"

namespace quorvel {

void Hopper::hop(DisplayObject& object, double height, double seconds) {
    // Must precede reading object.y: a second tap in mid-hop would otherwise save an airborne
    // height as the resting one.
    settle();
    _airborne = object;
    _restY = object.y;
    MAIN_JUGGLER()
        .add(_tween.reset(object, seconds))
        .to(object.y, _restY - scaleValue(height))
        .thereAndBack()
        .onComplete([this] { _airborne = nullptr; });
}

void Hopper::settle() {
    _tween.cancel();
    if (_airborne) _airborne->y = _restY;
    _airborne = nullptr;
}

}  // namespace quorvel
