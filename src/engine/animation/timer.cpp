/*
 * Adds up time and calls back at the interval, carrying any excess into the next round.
 */
#include "engine/animation/timer.h"

namespace quorvel {

Timer::Timer(double seconds, bool repeats, std::function<void()> callback)
    : _interval(seconds), _repeats(repeats), _callback(std::move(callback)) {}

void Timer::advanceTime(double seconds) {
    _elapsed += seconds;
    if (_elapsed < _interval - TIME_TOLERANCE) return;
    _elapsed -= _interval;
    // Leaves first, so it is already off the clock when the callback runs.
    if (!_repeats) leaveClock();
    _callback();
}

}  // namespace quorvel
