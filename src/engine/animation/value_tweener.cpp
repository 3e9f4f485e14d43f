/*
 * Starts a quadratic ease-out towards the end value once the field's other tweens are removed, so
 * that two never write to it.
 */
#include "engine/animation/value_tweener.h"

namespace quorvel {

void ValueTweener::to(const Owner& owner, double& field, double end, double seconds,
                      std::function<void()> onUpdate) {
    _clock.removeTweensOf(field);
    if (seconds > 0) {
        _clock.tween(owner, seconds).to(field, end).ease(Ease::quadOut).onUpdate(std::move(onUpdate));
        return;
    }
    field = end;
    if (onUpdate) onUpdate();
}

}  // namespace quorvel
