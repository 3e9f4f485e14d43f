#pragma once

#include <cstddef>

#include "engine/core/owner.h"

namespace quorvel {

class Juggler;

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr double TICK_SECONDS = 1.0 / TICKS_PER_SECOND;
/// Sixty ticks add up to a hair less than a second; this much short of a deadline counts as reaching it.
inline constexpr double TIME_TOLERANCE = 1e-7;

/// Something that a clock advances. It is on one clock at most.
class IAnimatable {
public:
    IAnimatable() = default;
    IAnimatable(const IAnimatable&) = delete;
    IAnimatable& operator=(const IAnimatable&) = delete;
    virtual ~IAnimatable() { leaveClock(); }

    virtual void advanceTime(double seconds) = 0;

    bool isOnClock() const { return _clock != nullptr; }
    void leaveClock();

private:
    friend class Juggler;

    Juggler* _clock = nullptr;
    std::size_t _slot = 0;
};

/// A tween or a timer. One that a clock made dies when it leaves the clock, which empties every Ref to it.
class Timed : public IAnimatable, public Owner {
public:
    void cancel() { leaveClock(); }

private:
    friend class Juggler;
};

}  // namespace quorvel
