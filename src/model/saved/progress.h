#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "model/app_state.h"
#include "model/saved/flags.h"
#include "model/saved/records.h"

namespace quorvel {

inline constexpr int DAILY_REWARD_DAYS = 7;

/// A deque, so that buying a yard leaves references to the others valid.
using Yards = std::deque<YardRecord>;

/// Everything that is saved. An empty value stands for a key that was never written.
struct Progress {
    template <class Enum>
    using Flags = std::array<std::optional<bool>, ENUM_NAMES<Enum>.size()>;

    std::optional<int> coins;
    std::optional<int> stars;
    std::optional<int> score;
    std::optional<int> runCount;
    std::optional<int> switcherMissions;
    std::optional<int> roadSwitcherMissions;

    std::optional<int> dailyRewardDay;
    std::optional<int> lastDailyRewardDayClaimed;
    std::optional<double> dailyRewardRevealTime;

    Flags<Flag> flags;
    Flags<OneShotFlag> oneShotFlags;

    // The rest is given a value when the store opens.
    Yards yards;
    std::optional<std::string> currentYard;
    std::optional<std::string> currentLocomotive;
    std::optional<AppState> lastSwitcherChain;
    std::optional<AppState> lastRoadSwitcherChain;
    std::optional<bool> isMute;
    std::optional<bool> areNotificationsEnabled;
    std::optional<bool> areColdStartsEnabled;
};

/// Calls `visit(key, field...)` for every key of the store, with that key's field of each given Progress.
template <class Visitor, class... Progresses>
void forEachKey(Visitor visit, Progresses&... progress) {
    visit("COINS", progress.coins...);
    visit("STARS", progress.stars...);
    visit("SCORE", progress.score...);
    visit("RUN_COUNT", progress.runCount...);
    visit("SUCCESSFUL_MISSIONS_COUNT", progress.switcherMissions...);
    visit("SUCCESSFUL_ROADSWITCHER_MISSIONS_COUNT", progress.roadSwitcherMissions...);
    visit("CURRENT_DAILY_REWARD_DAY", progress.dailyRewardDay...);
    visit("LAST_DAILY_REWARD_DAY_CLAIMED", progress.lastDailyRewardDayClaimed...);
    visit("DAILY_REWARD_REVEAL_TIME", progress.dailyRewardRevealTime...);
    visit("YARDS_COLLECTION", progress.yards...);
    visit("CURRENT_YARD", progress.currentYard...);
    visit("CURRENT_LOCOMOTIVE", progress.currentLocomotive...);
    visit("LAST_PLAYED_MISSION_ON_SWITCHER", progress.lastSwitcherChain...);
    visit("LAST_PLAYED_MISSION_ON_ROAD_SWITCHER", progress.lastRoadSwitcherChain...);
    visit("IS_MUTE", progress.isMute...);
    visit("IS_ENABLE_NOTIFICATIONS", progress.areNotificationsEnabled...);
    visit("IS_ENABLE_COLD_STARTS", progress.areColdStartsEnabled...);
    for (std::size_t i = 0; i < ENUM_NAMES<Flag>.size(); ++i)
        visit(ENUM_NAMES<Flag>[i], progress.flags[i]...);
    for (std::size_t i = 0; i < ENUM_NAMES<OneShotFlag>.size(); ++i) {
        visit(ENUM_NAMES<OneShotFlag>[i], progress.oneShotFlags[i]...);
    }
}

}  // namespace quorvel
