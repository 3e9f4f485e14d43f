/*
 * Builds a random saved game for a returning player. arrangeRandomProgress() saves money, missions
 * and yards first, then develops each yard in turn. The helpers that add locomotives read
 * currentYard(), so develop() selects its yard before anything else. The values drawn include
 * extremes such as negative coins and the largest int.
 */
#include "driver/monkey/starting_progress.h"

#include <limits>

#include "model/tables/prices.h"
#include "model/tables/states.h"
#include "yard/contract/contract_terms.h"
#include "yard/current_yard.h"
#include "yard/fleet/return_rewards.h"

namespace quorvel {
namespace {

constexpr std::array COINS{-700, 0, 4'000, 150'000, 5'000'000, std::numeric_limits<int>::max()};
constexpr std::array STARS{0, 3, 500};
// Repeated values act as weights: four entries in ten add no yard, and one makes as many draws as
// there are states.
constexpr std::array<std::size_t, 10> FURTHER_YARDS{0, 0, 0, 0, 1, 1, 1, 2, 3, STATES.size()};
// Negative entries lie in the past, so what they time is already due.
constexpr std::array MS_FROM_NOW{-MS_PER_DAY, -MS_PER_SECOND, 5 * MS_PER_SECOND, MS_PER_MINUTE, MS_PER_HOUR};
constexpr std::array<std::string_view, 2> DESTINATIONS{"Elkins", CHEST_DESTINATION};

double someTime() {
    return nowMs() + rng().pick(MS_FROM_NOW);
}

// Switchers may fill up to TRACKS_PER_LEVEL tracks, and other locomotives only the tracks beyond
// those. A yard with TRACKS_PER_LEVEL + 1 tracks has room for one of the others, and a yard with
// just TRACKS_PER_LEVEL for none.
bool hasTrackFor(const LocomotiveRecord& locomotive) {
    const int tracks = currentYard().tracks - (isSwitcher(locomotive) ? 0 : TRACKS_PER_LEVEL);
    return countOfKind(isSwitcher(locomotive)) < std::min(tracks, TRACKS_PER_LEVEL);
}

void addLocomotive() {
    LocomotiveRecord locomotive = LocomotiveRecord::bought(rng().pick(LOCOMOTIVES).model);
    // A model without a free track is dropped and not redrawn, so a yard may end up with fewer
    // locomotives than the loop in develop() asks for.
    if (!hasTrackFor(locomotive)) return;
    locomotive.fuel = rng().integer(-1, locomotive.fuelCapacity + 1);
    locomotive.worksDone = rng().integer(0, 2 * locomotive.workLimit);
    if (rng().chance(0.3)) locomotive.waitingEarnings = 900;
    if (rng().chance(0.3)) locomotive.horn = rng().pick(HORNS).id;
    Saved::add_locomotive(locomotive, currentYard().name);
    if (freeEngineers() > 0 && rng().chance(0.3))
        Saved::add_locomotive_to_work_list(locomotive.id, someTime(), rng().pick(DESTINATIONS));
}

void developBuildings(const std::string& yard) {
    for (const Building building : {Building::main, Building::tower, Building::northTower}) {
        const int level = rng().integer(0, BuildingRecord::MAX_LEVEL + 1);
        Saved::upgrade_building(yard, building, level);
        // A building at its top level gets no running upgrade. The reward timer is set only for a
        // main building above level 0 that is not being upgraded.
        if (level < BuildingRecord::MAX_LEVEL && rng().chance(0.3))
            Saved::start_upgrading_building(yard, building, someTime());
        else if (building == Building::main && level > 0)
            Saved::start_spawn_time_for_main_building_reward(yard, someTime());
    }
}

void signContract(const std::string& yard) {
    // One drawn time fixes all three dates: the signing lies one CONTRACT_TIME before the window
    // opens, and the deadline one after.
    const double windowStart = someTime();
    Saved::sign_yard_contracts(yard, {.id = "1",
                                      .signingTime = windowStart - CONTRACT_TIME,
                                      .windowStart = windowStart,
                                      .deadline = windowStart + CONTRACT_TIME,
                                      .deliveries = rng().integer(0, 10)});
    Saved::update_wood_count(yard, rng().integer(0, 2 * WOOD_CONTRACT_MIN_VALUE));
}

void develop(const std::string& yard) {
    Saved::set_current_yard(yard);
    // Tracks and engineers come before locomotives, which need a free track to be added and a free
    // engineer to be sent out.
    for (int more = rng().integer(0, 2 * MAX_TRACKS); more > 0; --more) Saved::add_track(yard);
    for (int more = rng().integer(0, MAX_ENGINEERS); more > 0; --more) Saved::hire_engineer(yard);
    for (int more = rng().integer(0, 3 * MAX_TRACKS); more > 0; --more) addLocomotive();
    for (int more = rng().integer(0, 35); more > 0; --more)
        Saved::update_successful_destination(yard, DESTINATIONS.front());
    if (currentYard().tracks > TRACKS_PER_LEVEL && rng().chance(0.7)) developBuildings(yard);
    if (currentYard().tracks >= FACTORY_FROM_TRACKS && rng().chance()) signContract(yard);
}

}  // namespace

void arrangeRandomProgress(HeadlessApp& app) {
    app.arrangeReturningPlayer(rng().chance());
    app.arrange([] {
        Saved::update_coins(rng().pick(COINS));
        Saved::update_stars(rng().pick(STARS));
        Saved::set_enabled_cold_starts(rng().chance(0.2));
        Saved::set_daily_reward_reveal_time(someTime());
        Saved::set_last_played_mission_on_switcher(rng().pick(SWITCHER_CHAINS));
        Saved::set_last_played_mission_on_road_switcher(rng().pick(ROAD_SWITCHER_CHAINS));
        for (int runs = rng().integer(0, 10); runs > 0; --runs) Saved::update_run_count();
        for (int won = rng().integer(0, 30); won > 0; --won) Saved::set_successful_mission();
        for (std::size_t more = rng().pick(FURTHER_YARDS); more > 0; --more) {
            const StateTableRow& state = rng().pick(STATES);
            Saved::add_yard(state.yard, state.name);
        }
        // This runs after the loop above so that the new yards are developed too. Each call
        // changes the current yard, so the last one developed stays current.
        for (const YardRecord& yard : Saved::get_yards_collection()) develop(yard.name);
    });
}

}  // namespace quorvel
