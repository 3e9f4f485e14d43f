/*
 * Finds locomotives by id across all yards and changes them in place. Most operations hand a small
 * function to changeLocomotive(), which opens the transaction, searches and applies it. The search
 * stops at the first match, so it relies on ids being distinct across yards.
 */
#include "model/math_utils.h"
#include "model/shared_object_model.h"

namespace quorvel {
namespace {

// The constness of the yards carries over to the result: const yards give a pointer to a const
// record, so one search serves both reading and changing. The call to front() only names a type
// and never runs, so an empty list is allowed.
template <class YardList>
auto findLocomotive(YardList& yards, std::string_view id) -> decltype(yards.front().locomotives.data()) {
    for (auto& yard : yards) {
        if (auto* locomotive = findRow(yard.locomotives, &LocomotiveRecord::id, id)) return locomotive;
    }
    return nullptr;
}

template <class Change>
void changeLocomotive(std::string_view id, Change change) {
    // Lives until the function returns, so the commit comes after the change. An unknown id leaves
    // every record as it was.
    const SaveTransaction progress;
    if (auto* locomotive = findLocomotive(progress->yards, id)) change(*locomotive);
}

}  // namespace

const LocomotiveRecord* SharedObjectModel::get_locomotive_by_id(std::string_view id) {
    return findLocomotive(saved().yards, id);
}

void SharedObjectModel::set_current_locomotive_id(std::string_view id) {
    SaveTransaction()->currentLocomotive = std::string(id);
}

void SharedObjectModel::remove_locomotive(std::string_view id) {
    // The id may be a view of the very record that is about to go.
    const auto isSold = [soldId = std::string(id)](const LocomotiveRecord& record) {
        return record.id == soldId;
    };
    const SaveTransaction progress;
    // Erasing moves the later locomotives of that yard forward, so pointers and references to them
    // no longer hold.
    for (auto& yard : progress->yards) std::erase_if(yard.locomotives, isSold);
}

void SharedObjectModel::add_locomotive_to_work_list(std::string_view id, double endTime,
                                                    std::string_view destination) {
    changeLocomotive(id, [&](LocomotiveRecord& record) {
        // One that is already away keeps its end time and destination; sending it again changes
        // nothing.
        if (!record.isInYard) return;
        record.isInYard = false;
        record.workEndTime = endTime;
        record.destination = destination;
    });
}

void SharedObjectModel::remove_locomotive_from_work_list(std::string_view id) {
    changeLocomotive(id, [](LocomotiveRecord& record) {
        // Only the trip is undone. Waiting earnings, works done and fuel stay as they are.
        record.isInYard = true;
        record.workEndTime = 0;
        record.destination.clear();
    });
}

void SharedObjectModel::install_locomotive_horn(std::string_view id, std::string_view horn) {
    changeLocomotive(id, [&](LocomotiveRecord& record) { record.horn = horn; });
}

void SharedObjectModel::update_locomotive_waiting_earnings(std::string_view id, int coins) {
    changeLocomotive(id, [&](LocomotiveRecord& record) {
        record.waitingEarnings = MathUtils::saturatingAdd(record.waitingEarnings, coins);
    });
}

void SharedObjectModel::reset_locomotive_waiting_earnings(std::string_view id) {
    changeLocomotive(id, [](LocomotiveRecord& record) { record.waitingEarnings = 0; });
}

void SharedObjectModel::update_locomotive_work(std::string_view id) {
    changeLocomotive(id, [](LocomotiveRecord& record) {
        record.worksDone = MathUtils::saturatingAdd(record.worksDone, 1);
        // May pass below 0: a locomotive with 0 fuel goes to -1, and needsFuel() holds for both.
        // The work limit is not checked here.
        record.fuel = MathUtils::saturatingAdd(record.fuel, -1);
    });
}

void SharedObjectModel::fuel_locomotive(std::string_view id) {
    // Sets the tank rather than adding to it, so with a capacity of 3 both 1 and -2 become 3, and
    // a debt of fuel is forgotten.
    changeLocomotive(id, [](LocomotiveRecord& record) { record.fuel = record.fuelCapacity; });
}

}  // namespace quorvel
