/*
 * Writes the player's balances, counts, settings, flags and daily reward day. Each change goes
 * through a temporary SaveTransaction that ends with its statement and commits there, unless an
 * outer one is still open; then the commit waits for the outermost. Reads go through saved() and
 * see a change at once, committed or not.
 */
#include "model/shared_object_model.h"

#include "model/math_utils.h"

namespace quorvel {
namespace {

// An empty value counts as 0 and holds a number afterwards, even when the amount is 0.
void addTo(std::optional<int>& value, int amount) {
    value = MathUtils::saturatingAdd(value.value_or(0), amount);
}

}  // namespace

void SharedObjectModel::update_coins(int amount) {
    addTo(SaveTransaction()->coins, amount);
}

void SharedObjectModel::update_stars(int amount) {
    addTo(SaveTransaction()->stars, amount);
}

void SharedObjectModel::update_score(int amount) {
    addTo(SaveTransaction()->score, amount);
}

void SharedObjectModel::update_run_count() {
    // The first start finds no count and adds 0, which stores a 0; from the second start on, each
    // adds 1.
    addTo(SaveTransaction()->runCount, saved().runCount ? 1 : 0);
}

void SharedObjectModel::set_successful_mission() {
    addTo(SaveTransaction()->switcherMissions, 1);
}

void SharedObjectModel::set_successful_roadswitcher_mission() {
    addTo(SaveTransaction()->roadSwitcherMissions, 1);
}

void SharedObjectModel::set_last_played_mission_on_switcher(AppState chain) {
    SaveTransaction()->lastSwitcherChain = chain;
}

void SharedObjectModel::set_last_played_mission_on_road_switcher(AppState chain) {
    SaveTransaction()->lastRoadSwitcherChain = chain;
}

void SharedObjectModel::set_mute(bool isMute) {
    SaveTransaction()->isMute = isMute;
}

void SharedObjectModel::set_enabled_notifications(bool enabled) {
    SaveTransaction()->areNotificationsEnabled = enabled;
}

void SharedObjectModel::set_enabled_cold_starts(bool enabled) {
    SaveTransaction()->areColdStartsEnabled = enabled;
}

void SharedObjectModel::set_flag(Flag flag) {
    SaveTransaction()->flags[flag] = true;
}

bool SharedObjectModel::test_and_set(OneShotFlag flag) {
    // Returns before a transaction is opened, so asking again about a flag that is set commits
    // nothing.
    if (saved().oneShotFlags[flag].value_or(false)) return true;
    SaveTransaction()->oneShotFlags[flag] = true;
    return false;
}

void SharedObjectModel::update_daily_reward_day() {
    // Day 3 gives 3 % 7 + 1 = 4, and day 7 wraps round to 1. An unsaved day reads as 1, so it
    // moves on to 2.
    SaveTransaction()->dailyRewardDay = get_daily_reward_day() % DAILY_REWARD_DAYS + 1;
}

void SharedObjectModel::rest_daily_reward_day() {
    SaveTransaction()->dailyRewardDay = 1;
}

void SharedObjectModel::set_last_daily_reward_day_claimed(int day) {
    SaveTransaction()->lastDailyRewardDayClaimed = day;
}

void SharedObjectModel::set_daily_reward_reveal_time(double time) {
    SaveTransaction()->dailyRewardRevealTime = time;
}

}  // namespace quorvel
