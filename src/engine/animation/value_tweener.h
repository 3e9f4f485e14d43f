#pragma once

#include <functional>

#include "engine/animation/juggler.h"

namespace quorvel {

/// Tweens single numbers on a clock of its own, which nothing pauses.
class ValueTweener {
public:
    /// Replaces the running tween of the field and starts from the value reached. A tween of no length is
    /// applied, and reported, at once.
    void to(const Owner& owner, double& field, double end, double seconds,
            std::function<void()> onUpdate = {});

    void stop(const Owner& owner) { _clock.removeTweens(owner); }
    void stopAll() { _clock.purge(); }

    void advanceTime(double seconds) { _clock.advanceTime(seconds); }

private:
    Juggler _clock;
};

}  // namespace quorvel
