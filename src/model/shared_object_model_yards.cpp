/*
 * Changes and reads the yards in the saved progress. Nearly all the setters go through changeYard,
 * which opens a save transaction, finds the row by yard name and hands it to a small lambda; a
 * name without a row changes nothing and reports nothing. Reads go through get_yard, which opens
 * no transaction. A yard must therefore be added with add_yard before any other call can affect
 * it.
 */
#include <algorithm>

#include "model/math_utils.h"
#include "model/shared_object_model.h"
#include "model/tables/prices.h"

namespace quorvel {
namespace {

/// Badges end at 30 works, so counting on would only make the save longer.
constexpr int MAX_TIMES_SERVED = 33;

// Finds the row through the open transaction, not through get_yard, because get_yard gives a const
// row. The transaction is a local, so it stays open until the change has run.
template <class Change>
void changeYard(std::string_view name, Change change) {
    const SaveTransaction progress;
    if (auto* yard = findRow(progress->yards, &YardRecord::name, name)) change(*yard);
}

}  // namespace

// The pointer leads to the row itself and is null for an unknown name. Use it at once: add_yard
// grows the same list and may move its rows.
const YardRecord* SharedObjectModel::get_yard(std::string_view yard) {
    return findRow(saved().yards, &YardRecord::name, yard);
}

void SharedObjectModel::set_current_yard(std::string_view yard) {
    if (get_yard(yard)) SaveTransaction()->currentYard = std::string(yard);
}

// A name that is already there keeps its row, state and progress, so adding twice is harmless to
// them.
void SharedObjectModel::add_yard(std::string_view yard, std::string_view state) {
    if (!get_yard(yard)) SaveTransaction()->yards.push_back({std::string(yard), std::string(state)});
}

// MAX_TRACKS is the length of the price table, so a yard with 9 tracks stays at min(10, 9) = 9.
void SharedObjectModel::add_track(std::string_view yard) {
    changeYard(yard, [](YardRecord& record) { record.tracks = std::min(record.tracks + 1, MAX_TRACKS); });
}

void SharedObjectModel::hire_engineer(std::string_view yard) {
    changeYard(yard,
               [](YardRecord& record) { record.engineers = std::min(record.engineers + 1, MAX_ENGINEERS); });
}

void SharedObjectModel::update_yard_advanced_percentage(std::string_view yard, double percentage) {
    changeYard(yard, [&](YardRecord& record) {
        // The percentage only rises, and a missing one counts as 0. With 40 stored, 35 is ignored
        // and 120 is stored as 100.
        if (percentage > record.advancedPercentage.value_or(0))
            record.advancedPercentage = std::min(percentage, 100.0);
    });
}

void SharedObjectModel::update_successful_destination(std::string_view yard, std::string_view destination) {
    changeYard(yard, [&](YardRecord& record) {
        // Each success appends the destination again, so repeats in the list are meant. At a count
        // of 32 one more is added, at 33 none.
        if (record.timesServed(destination) < MAX_TIMES_SERVED)
            record.successfulDestinations.emplace_back(destination);
    });
}

void SharedObjectModel::update_chest_opened_time(std::string_view yard, double time) {
    changeYard(yard, [&](YardRecord& record) { record.chestOpenedTime = time; });
}

void SharedObjectModel::add_locomotive(LocomotiveRecord locomotive, std::string_view yard) {
    changeYard(yard, [&](YardRecord& record) { record.locomotives.push_back(std::move(locomotive)); });
}

// A new contract starts with no wood, whereas update_contract leaves the wood count alone.
void SharedObjectModel::sign_yard_contracts(std::string_view yard, const ContractRecord& contract) {
    changeYard(yard, [&](YardRecord& record) {
        record.contract = contract;
        record.wood = 0;
    });
}

void SharedObjectModel::update_contract(std::string_view yard, const ContractRecord& contract) {
    changeYard(yard, [&](YardRecord& record) { record.contract = contract; });
}

// The wood count outlives the contract until the next signing or clearing, so get_woods still
// reports it.
void SharedObjectModel::terminate_contract(std::string_view yard) {
    changeYard(yard, [](YardRecord& record) { record.contract.reset(); });
}

int SharedObjectModel::get_woods(std::string_view yard) {
    const auto* record = get_yard(yard);
    return record ? record->wood.value_or(0) : 0;
}

// A positive amount is added, while zero or less clears the count. From 40, an amount of 15 gives
// 55, and 0 or -5 gives 0.
void SharedObjectModel::update_wood_count(std::string_view yard, int amount) {
    changeYard(yard, [&](YardRecord& record) {
        record.wood = amount > 0 ? MathUtils::saturatingAdd(record.wood.value_or(0), amount) : 0;
    });
}

void SharedObjectModel::start_upgrading_building(std::string_view yard, Building building, double endTime) {
    changeYard(yard, [&](YardRecord& record) {
        record.building(building).upgradeEndTime = endTime;
        // Stars and coins already waiting are left as they are.
        if (building == Building::main) record.mainBuilding.nextRewardTime = 0;
    });
}

// Replacing the whole building record also drops its upgrade end time. For the main building the
// reset comes first, so that it cannot wipe the new level, and it discards waiting stars and coins
// too.
void SharedObjectModel::upgrade_building(std::string_view yard, Building building, int level) {
    changeYard(yard, [&](YardRecord& record) {
        if (building == Building::main) record.mainBuilding = {};
        record.building(building) = {.level = level};
    });
}

// The amounts replace whatever was waiting; they are not added to it.
void SharedObjectModel::set_main_building_awaiting_reward(std::string_view yard, int stars, int coins) {
    changeYard(yard, [&](YardRecord& record) {
        record.mainBuilding.nextRewardTime = 0;
        record.mainBuilding.waitingStars = stars;
        record.mainBuilding.waitingCoins = coins;
    });
}

void SharedObjectModel::start_spawn_time_for_main_building_reward(std::string_view yard, double time) {
    changeYard(yard, [&](YardRecord& record) { record.mainBuilding.nextRewardTime = time; });
}

// Takes one star per call and stops at zero, while the coins are cleared all at once.
void SharedObjectModel::reset_reward_star_from_main_building(std::string_view yard) {
    changeYard(yard, [](YardRecord& record) {
        if (record.mainBuilding.waitingStars > 0) --record.mainBuilding.waitingStars;
    });
}

void SharedObjectModel::reset_reward_coins_from_main_building(std::string_view yard) {
    changeYard(yard, [](YardRecord& record) { record.mainBuilding.waitingCoins = 0; });
}

}  // namespace quorvel
