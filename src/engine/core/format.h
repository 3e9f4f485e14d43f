#pragma once

#include <cstdint>
#include <string>

// Numbers and times in the en-US style, whatever locales the machine has.
namespace quorvel {

/// A span of time as a clock shows it: whole days are dropped and parts of a second cut off.
struct ClockParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// A negative span counts as zero.
ClockParts clockParts(double ms);

/// 1234567 gives "1,234,567".
std::string formatGrouped(std::int64_t value);

/// The shortest text that reads back as the value: "2", "1.1", "12.35".
std::string formatReal(double value);

/// "01h 05m 09s".
std::string formatCountdown(double ms);

/// "1:05:09 PM", from milliseconds since a local midnight.
std::string formatTimeOfDay(double localMs);

}  // namespace quorvel
