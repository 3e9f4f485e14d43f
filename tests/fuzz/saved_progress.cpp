// The input is the store, one "KEY=value" on each line. Whatever it holds must give progress that can be
// played on, and that is saved in a form which the next start reads back unchanged.

#include <sstream>

#include "driver/memory_storage.h"
#include "driver/saved_rows.h"
#include "engine/core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/earnings.h"
#include "model/model_locator.h"
#include "model/reward_streak.h"
#include "model/scores.h"
#include "model/shared_object_model.h"
#include "model/tables/prices.h"

namespace quorvel {
namespace {

using Saved = SharedObjectModel;

// Fixed, so that the same input always plays the same day.
constexpr double NOW_MS = 1'717'416'000'000;

ProgressStorage::Rows rowsIn(std::string_view input) {
    ProgressStorage::Rows rows;
    std::istringstream lines{std::string(input)};
    // The key ends at the first "=", so "a=b=c" gives "a" the value "b=c". A line without one runs
    // into the next key, a repeated key keeps its last value, and a key with nothing at all after
    // it is dropped.
    for (std::string key, value; std::getline(lines, key, '=') && std::getline(lines, value);)
        rows[key] = value;
    return rows;
}

void workWith(const LocomotiveRecord& locomotive) {
    require(findLocomotiveModel(locomotive.model), "every locomotive is of a known model");
    // Compares addresses: if two records shared an id, the lookup could return only one of them,
    // and the other would fail here.
    require(Saved::get_locomotive_by_id(locomotive.id) == &locomotive, "no two locomotives share an id");
    Earnings earnings;
    earnings.calculateMultipliers(locomotive.id);
    Saved::update_coins(locomotive.waitingEarnings);
    Saved::update_locomotive_waiting_earnings(locomotive.id, earnings.getWholeMissionValue());
    Saved::update_locomotive_work(locomotive.id);
    // Returns here for a locomotive in the yard, so only one that is away is taken off the work
    // list.
    if (locomotive.isInYard) return Saved::add_locomotive_to_work_list(locomotive.id, NOW_MS, "Elkins");
    Saved::remove_locomotive_from_work_list(locomotive.id);
}

void workIn(const YardRecord& yard) {
    require(yard.tracks >= 1 && yard.tracks <= MAX_TRACKS, "the tracks fit the yard");
    require(yard.engineers >= 0 && yard.engineers <= MAX_ENGINEERS, "the engineers fit the yard");
    Saved::set_current_yard(yard.name);
    // The yard is chosen by name, so of two with the same name one would get the other's record
    // back.
    require(&Saved::get_current_yard() == &yard, "no two yards share a name");
    for (const LocomotiveRecord& locomotive : yard.locomotives) workWith(locomotive);
    Saved::add_track(yard.name);
    Saved::hire_engineer(yard.name);
    Saved::update_wood_count(yard.name, 1);
    Saved::update_successful_destination(yard.name, "Elkins");
    Saved::reset_reward_star_from_main_building(yard.name);
    Saved::terminate_contract(yard.name);
}

void playADay() {
    // Lasts until the function returns, so fuzz compares the rows only after it has ended.
    const SaveTransaction asOne;
    Saved::update_run_count();
    claimDailyReward(offerDailyReward().day);
    for (const YardRecord& yard : Saved::get_yards_collection()) workIn(yard);
    Saved::set_successful_mission();
    Saved::update_stars(-1);
    Saved::update_score(calculateTotalScore());
}

}  // namespace

void fuzz(std::string_view input) {
    const ManualClock clock(NOW_MS);
    const SeededRandom chance(1);
    const ModelLocator locator({ModelLocator::GAME_ORG_WIDTH, ModelLocator::GAME_ORG_HEIGHT});
    MemoryStorage storage;
    // The rows must be in place before the store is built on them.
    storage.rows = rowsIn(input);

    const ProgressStore store(storage);
    // Checked before anything is played, so that a fault in recovery is not hidden by a later
    // save.
    require(readsBackAs(storage.rows, store.progress()), "what was recovered is saved");
    playADay();
    require(readsBackAs(storage.rows, store.progress()), "what was played is saved");
}

}  // namespace quorvel
