#pragma once

#include <functional>

#include "engine/animation/animatable.h"

namespace quorvel {

/// A delayed call or an interval timer. Clocks make them: see Juggler.
class Timer final : public Timed {
public:
    Timer(double seconds, bool repeats, std::function<void()> callback);

    void advanceTime(double seconds) override;

private:
    double _interval;
    double _elapsed = 0;
    bool _repeats;
    std::function<void()> _callback;
};

}  // namespace quorvel
