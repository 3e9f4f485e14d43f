/*
 * Compares formatted numbers, countdowns and times of day with the text that players should read.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"

namespace quorvel {
namespace {

TEST(Format, WritesNumbersAndTimesTheAmericanWay) {
    // In the countdown, 25 hours wrap to 01 because whole days are left out, and 1999 ms are cut
    // down to 1 s. A negative countdown shows zeros.
    const std::vector<std::pair<std::string, std::string>> cases{
        {formatGrouped(999), "999"},
        {formatGrouped(-100), "-100"},
        {formatGrouped(-1234567), "-1,234,567"},
        {formatReal(2), "2"},
        {formatReal(12.35), "12.35"},
        {formatCountdown(25 * MS_PER_HOUR + MS_PER_MINUTE + 1999), "01h 01m 01s"},
        {formatCountdown(-5), "00h 00m 00s"},
        {formatTimeOfDay(5 * MS_PER_SECOND), "12:00:05 AM"},
        {formatTimeOfDay(13.5 * MS_PER_HOUR), "1:30:00 PM"},
    };
    for (const auto& [written, wanted] : cases) EXPECT_EQ(written, wanted);
}

}  // namespace
}  // namespace quorvel
