/*
 * Reads the machine's clock and time zone, and rounds the manual clock to whole milliseconds.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace quorvel {

double SystemClock::nowMs() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

double SystemClock::utcOffsetMs() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset counts seconds east of UTC, daylight saving included: two hours ahead gives
    // 7200000.
    return static_cast<double>(local.tm_gmtoff) * MS_PER_SECOND;
}

double ManualClock::nowMs() const {
    // Only the reading is rounded, so fractions of a millisecond still add up across advances.
    return std::round(_nowMs);
}

}  // namespace quorvel
