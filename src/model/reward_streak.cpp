/*
 * Judges the streak of daily rewards and pays them, with all state kept in SharedObjectModel. Both
 * offering and claiming change several values inside one SaveTransaction.
 */
#include "model/reward_streak.h"

#include "engine/core/wall_clock.h"
#include "model/shared_object_model.h"

namespace quorvel {

int dailyRewardCoins(int day) {
    constexpr int COINS_PER_DAY = 1000;
    return day * COINS_PER_DAY;
}

bool isDailyRewardDue() {
    return nowMs() >= SharedObjectModel::get_daily_reward_reveal_time();
}

DailyOffer offerDailyReward() {
    const SaveTransaction asOne;
    // A time of 0 starts the first wait, so the reward falls due one day from now.
    if (SharedObjectModel::get_daily_reward_reveal_time() == 0) {
        SharedObjectModel::set_daily_reward_reveal_time(nowMs() + MS_PER_DAY);
    }
    const double revealTime = SharedObjectModel::get_daily_reward_reveal_time();
    // A reward stays open for one day: due on Monday at 10:00, it breaks the streak from Tuesday
    // 10:00 on.
    const bool hasMissedADay = nowMs() >= revealTime + MS_PER_DAY;
    // With day 3 claimed, only day 4 continues the streak.
    const bool followsLastClaim = SharedObjectModel::get_daily_reward_day() ==
                                  SharedObjectModel::get_last_daily_reward_day_claimed() + 1;
    if (hasMissedADay || !followsLastClaim) {
        SharedObjectModel::set_last_daily_reward_day_claimed(0);
        SharedObjectModel::rest_daily_reward_day();
    }
    return {SharedObjectModel::get_daily_reward_day(), revealTime};
}

void claimDailyReward(int day) {
    const SaveTransaction asOne;
    SharedObjectModel::update_coins(dailyRewardCoins(day));
    SharedObjectModel::update_daily_reward_day();
    SharedObjectModel::set_last_daily_reward_day_claimed(day);
    SharedObjectModel::set_daily_reward_reveal_time(nowMs() + MS_PER_DAY);
}

}  // namespace quorvel
