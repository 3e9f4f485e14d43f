#pragma once

#include <optional>
#include <string>

#include "model/earnings.h"
#include "model/remote/entities.h"

namespace quorvel {

/// What a locomotive of the current yard can be sent to do, on the terms that hold now.
struct TimedWork {
    static constexpr int MAX_BADGES = 3;
    static constexpr int SUCCESSES_PER_BADGE = 10;

    /// Each badge that the yard has earned there makes it a tenth quicker and adds a tenth of its base pay.
    static TimedWork to(const DestinationEntry& entry, const Earnings& earnings);
    static TimedWork chestRun();

    std::string destination;
    double milliseconds = 0;
    int coins = 0;
    double requiredYardScore = 0;
    /// Paid at the departure.
    int requiredStars = 0;
    int successes = 0;

    int badges() const { return std::min(successes / SUCCESSES_PER_BADGE, MAX_BADGES); }
    /// The way to the next badge, as in "12/20".
    std::string successText() const;
    bool isUnlocked() const;
};

/// Which of so many destinations gives its place to the chest, if the current yard is due one.
std::optional<std::size_t> drawChestPlace(std::size_t destinations);

}  // namespace quorvel
