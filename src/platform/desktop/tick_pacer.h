#pragma once

#include <algorithm>
#include <chrono>

namespace quorvel {

/// Turns the passing of real time into whole ticks of 1/60 s.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration TICK =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / 60;
    static constexpr int MAX_CATCH_UP = 4;

    /// The first tick is due at once.
    void restart(Clock::time_point now) { _next = now; }

    /// How many ticks to run now. What a stall cost beyond the cap is given up.
    int takeDueTicks(Clock::time_point now) {
        if (now < _next) return 0;
        const auto due = (now - _next) / TICK + 1;
        _next += due * TICK;
        return static_cast<int>(std::min<decltype(+due)>(due, MAX_CATCH_UP));
    }

    std::chrono::milliseconds untilNextTick(Clock::time_point now) const {
        return std::chrono::ceil<std::chrono::milliseconds>(std::max(_next - now, Clock::duration::zero()));
    }

private:
    Clock::time_point _next;
};

}  // namespace quorvel
