#pragma once

#include <string>
#include <string_view>

#include "model/saved/progress_store.h"

namespace quorvel {

/// The operations on the player's saved progress. A change is committed before it returns, or with the
/// SaveTransaction around it; one that names no saved yard or locomotive does nothing. Reads never allocate.
///
/// A reference to a yard stays valid, and up to date, for the whole run. One to a locomotive lasts only until
/// a locomotive is bought or sold, so keep its id instead.
class SharedObjectModel {
public:
    SharedObjectModel() = delete;

    // Balances take signed amounts, may fall below zero and stop at the limits of 32 bits.
    static int get_coins() { return saved().coins.value_or(0); }
    static int get_stars() { return saved().stars.value_or(0); }
    static int get_score() { return saved().score.value_or(0); }
    static void update_coins(int amount);
    static void update_stars(int amount);
    static void update_score(int amount);

    /// The number of starts after the first.
    static int get_run_count() { return saved().runCount.value_or(0); }
    static void update_run_count();

    // Mission chains, each named by its first stage.
    static int get_successful_missions_count() { return saved().switcherMissions.value_or(0); }
    static int get_successful_roadswitcher_missions_count() {
        return saved().roadSwitcherMissions.value_or(0);
    }
    static void set_successful_mission();
    static void set_successful_roadswitcher_mission();
    static AppState get_last_played_mission_on_switcher() { return *saved().lastSwitcherChain; }
    static AppState get_last_played_mission_on_road_switcher() { return *saved().lastRoadSwitcherChain; }
    static void set_last_played_mission_on_switcher(AppState chain);
    static void set_last_played_mission_on_road_switcher(AppState chain);

    // Settings
    static bool is_mute() { return *saved().isMute; }
    static bool is_enabled_notifications() { return *saved().areNotificationsEnabled; }
    static bool is_enabled_cold_starts() { return *saved().areColdStartsEnabled; }
    static void set_mute(bool isMute);
    static void set_enabled_notifications(bool enabled);
    static void set_enabled_cold_starts(bool enabled);

    // Flags
    static bool is_set(Flag flag) { return saved().flags[flag].value_or(false); }
    static void set_flag(Flag flag);
    /// False the first time it is ever asked, and true from then on.
    static bool test_and_set(OneShotFlag flag);

    // The daily reward. Its day runs from 1 to 7; the day claimed last is 0 when there is no streak.
    static int get_daily_reward_day() { return saved().dailyRewardDay.value_or(1); }
    static int get_last_daily_reward_day_claimed() { return saved().lastDailyRewardDayClaimed.value_or(0); }
    static double get_daily_reward_reveal_time() { return saved().dailyRewardRevealTime.value_or(0); }
    static void update_daily_reward_day();
    static void rest_daily_reward_day();
    static void set_last_daily_reward_day_claimed(int day);
    static void set_daily_reward_reveal_time(double time);

    // Yards, each named by its name. There is always at least one, and one of them is current.
    static const Yards& get_yards_collection() { return saved().yards; }
    static const YardRecord& get_current_yard() { return *get_yard(*saved().currentYard); }
    /// Null when the player does not own it.
    static const YardRecord* get_yard(std::string_view yard);
    static void set_current_yard(std::string_view yard);
    static void add_yard(std::string_view yard, std::string_view state);
    static void add_track(std::string_view yard);
    static void hire_engineer(std::string_view yard);
    /// The percentage only ever rises.
    static void update_yard_advanced_percentage(std::string_view yard, double percentage);
    static void update_successful_destination(std::string_view yard, std::string_view destination);
    static void update_chest_opened_time(std::string_view yard, double time);

    // Locomotives, each named by its id and found in whichever yard it is.
    /// Null when no yard has it.
    static const LocomotiveRecord* get_locomotive_by_id(std::string_view id);
    /// Empty when there is none.
    static const std::string& get_current_locomotive_id() { return *saved().currentLocomotive; }
    static void set_current_locomotive_id(std::string_view id = {});
    static void add_locomotive(LocomotiveRecord locomotive, std::string_view yard);
    static void remove_locomotive(std::string_view id);
    /// Sends it away, if it is in its yard.
    static void add_locomotive_to_work_list(std::string_view id, double endTime,
                                            std::string_view destination);
    static void remove_locomotive_from_work_list(std::string_view id);
    static void install_locomotive_horn(std::string_view id, std::string_view horn);
    static void update_locomotive_waiting_earnings(std::string_view id, int coins);
    static void reset_locomotive_waiting_earnings(std::string_view id);
    /// Counts one work or level, which burns one unit of fuel.
    static void update_locomotive_work(std::string_view id);
    static void fuel_locomotive(std::string_view id);

    // A yard's one wood contract. Signing empties the wood pile; terminating leaves it.
    static void sign_yard_contracts(std::string_view yard, const ContractRecord& contract);
    static void update_contract(std::string_view yard, const ContractRecord& contract);
    static void terminate_contract(std::string_view yard);
    static int get_woods(std::string_view yard);
    /// Adds an amount above 0; any other empties the pile.
    static void update_wood_count(std::string_view yard, int amount);

    // Buildings
    /// The main building's next reward is called off; what already waits there stays.
    static void start_upgrading_building(std::string_view yard, Building building, double endTime);
    /// Ends the upgrade, and drops whatever waited at the building.
    static void upgrade_building(std::string_view yard, Building building, int level);
    static void set_main_building_awaiting_reward(std::string_view yard, int stars, int coins);
    static void start_spawn_time_for_main_building_reward(std::string_view yard, double time);
    /// Takes one star.
    static void reset_reward_star_from_main_building(std::string_view yard);
    static void reset_reward_coins_from_main_building(std::string_view yard);

private:
    static const Progress& saved() { return ProgressStore::getInstance().progress(); }
};

}  // namespace quorvel
