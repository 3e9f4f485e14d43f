#pragma once

#include "engine/core/singleton.h"

namespace quorvel {

inline constexpr double MS_PER_SECOND = 1000;
inline constexpr double MS_PER_MINUTE = 60 * MS_PER_SECOND;
inline constexpr double MS_PER_HOUR = 60 * MS_PER_MINUTE;
inline constexpr double MS_PER_DAY = 24 * MS_PER_HOUR;

/// The game's one source of the date and time.
class WallClock : public Singleton<WallClock> {
public:
    virtual ~WallClock() = default;

    /// Whole milliseconds since the epoch.
    virtual double nowMs() const = 0;
    /// How far the player's local time is ahead of UTC.
    virtual double utcOffsetMs() const = 0;
};

class SystemClock final : public WallClock {
public:
    double nowMs() const override;
    double utcOffsetMs() const override;
};

/// Moves only when it is told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(double startMs) : _nowMs(startMs) {}

    double nowMs() const override;
    double utcOffsetMs() const override { return 0; }
    void advanceMs(double ms) { _nowMs += ms; }

private:
    double _nowMs;
};

inline double nowMs() {
    return WallClock::getInstance().nowMs();
}

}  // namespace quorvel
