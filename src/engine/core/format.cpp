/*
 * Turns numbers and spans of milliseconds into text with fixed separators; both time formats take
 * their parts from `clockParts`.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/wall_clock.h"

namespace quorvel {

ClockParts clockParts(double ms) {
    // NaN and infinity count as zero too, as converting them to int would be undefined.
    if (!std::isfinite(ms) || ms < 0) return {};
    const int seconds = static_cast<int>(std::fmod(ms, MS_PER_DAY) / MS_PER_SECOND);
    return {.hours = seconds / 3600, .minutes = seconds / 60 % 60, .seconds = seconds % 60};
}

std::string formatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t signLength = value < 0 ? 1 : 0;
    // Commas go in from the right, so earlier positions stay valid. The sign is not a digit:
    // -123456 gives "-123,456", with no comma after the minus.
    for (std::size_t end = text.size(); end > signLength + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::string formatReal(double value) {
    return fmt::format("{}", value);
}

std::string formatCountdown(double ms) {
    const ClockParts time = clockParts(ms);
    return fmt::format("{:02}h {:02}m {:02}s", time.hours, time.minutes, time.seconds);
}

std::string formatTimeOfDay(double localMs) {
    const ClockParts time = clockParts(localMs);
    // Hours 0 and 12 both show as 12, and 13 gives (13 + 11) % 12 + 1 = 1.
    return fmt::format("{}:{:02}:{:02} {}", (time.hours + 11) % 12 + 1, time.minutes, time.seconds,
                       time.hours < 12 ? "AM" : "PM");
}

}  // namespace quorvel
