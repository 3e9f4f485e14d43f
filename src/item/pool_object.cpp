/*
 * Moves a pooled sprite between use and rest; having a parent is what marks it as in use.
 */
#include "item/pool_object.h"

#include "widgets/level_clock.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

void PoolObject::unfreeze(Sprite& layer, Point place) {
    setPosition(place);
    layer.addChild(*this);
    if (!isFreeze()) onUnfrozen();
}

void PoolObject::freeze() {
    renew();
    _tween.cancel();
    removeTouchListeners();
    removeFromParent();
    name.clear();
    // Undoes what a use may have changed, so that the next starts clean. The position is left to
    // `unfreeze()`, which sets it each time.
    rotation = 0;
    alpha = 1;
    setScale(1);
    visible = true;
    touchable = false;
}

Tween& PoolObject::animate(double seconds) {
    return MAIN_JUGGLER().add(_tween.reset(*this, seconds));
}

void PoolObject::drift(double seconds) {
    animate(seconds).moveBy(TrackDiagonal::longRun(Direction::backward)).onComplete([this] { freeze(); });
}

}  // namespace quorvel
