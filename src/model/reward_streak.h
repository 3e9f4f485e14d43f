#pragma once

// The rules of the daily reward: a week of growing rewards, begun again by whoever misses a day.
namespace quorvel {

struct DailyOffer {
    /// From 1 to 7; the days before it have been claimed.
    int day = 1;
    /// When the reward is, or was, due.
    double revealTime = 0;
};

int dailyRewardCoins(int day);

bool isDailyRewardDue();

/// Judges the streak, and starts it again if it is broken.
DailyOffer offerDailyReward();

/// Pays the day's coins and sets the next reward for this time tomorrow.
void claimDailyReward(int day);

}  // namespace quorvel
