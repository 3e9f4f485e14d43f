/*
 * Runs the main building's reward cycle from the saved record, so it carries on after a restart. A
 * grant is saved first and then drawn from the record. Collecting it clears the saved amounts, and
 * once nothing is left the time of the next reward is saved. The timer tick compares that time
 * with the clock and grants again when it is reached.
 */
#include "yard/buildings/main_building_rewards.h"

#include "engine/core/wall_clock.h"
#include "model/model_locator.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

/// However many a damaged record names; the rest come at the next visit.
constexpr int MOST_STARS_SHOWN = 20;

const MainBuildingRecord& record() {
    return currentYard().mainBuilding;
}

// A next reward time of 0 means that no wait is running, and an upgrade suspends the wait.
bool isWaiting() {
    return !record().isUpgrading() && record().nextRewardTime > 0;
}

}  // namespace

void MainBuildingRewards::resume() {
    if (isWaiting()) _building.showWait("Waiting for reward...", record().nextRewardTime);
    layoutMainBuildingReward();
}

void MainBuildingRewards::onTimerTick() {
    if (!isWaiting()) return;
    if (nowMs() >= record().nextRewardTime) return grant(MAIN_BUILDING_PAY.at(record().level).recurring);
    _building.showWait("Waiting for reward", record().nextRewardTime);
}

RewardLayer::Rise MainBuildingRewards::rise() const {
    const Rect building = _building.pictureBounds();
    return {.target = {building.center().x, building.y + scaleValue(25)}, .isStaggered = true};
}

void MainBuildingRewards::grant(const MainBuildingPay::Reward& reward) {
    // Saved before the layout, which reads the waiting amounts back from the record.
    Saved::set_main_building_awaiting_reward(currentYard().name, reward.stars, reward.coins);
    _building.hideWait();
    layoutMainBuildingReward();
}

void MainBuildingRewards::layoutMainBuildingReward() {
    // Clearing first keeps a repeated layout from showing the same reward twice.
    _layer.clear();
    _layer.dropStars(std::min(record().waitingStars, MOST_STARS_SHOWN), rise(), [] {
        Saved::reset_reward_star_from_main_building(currentYard().name);
        startWaitIfAllCollected();
    });
    if (record().waitingCoins <= 0) return;
    _layer.dropCoin(rise(), [] {
        // Read before the reset, which changes the record that the amount comes from.
        const int coins = record().waitingCoins;
        Saved::reset_reward_coins_from_main_building(currentYard().name);
        startWaitIfAllCollected();
        return coins;
    });
}

// During an upgrade the next reward is the one that its completion brings.
void MainBuildingRewards::startWaitIfAllCollected() {
    // Stars and coins both end up here, and whichever is collected last starts the wait. Level 0
    // pays nothing, so it starts none.
    if (record().waitingStars > 0 || record().waitingCoins > 0 || record().isUpgrading() ||
        record().level == 0)
        return;
    // At level 1 the wait is 4 minutes, or 240,000 ms.
    const double wait = MAIN_BUILDING_PAY.at(record().level).waitMinutes * MS_PER_MINUTE;
    Saved::start_spawn_time_for_main_building_reward(currentYard().name, nowMs() + wait);
}

}  // namespace quorvel
