/*
 * Builds the starting locomotives and yard, and looks things up inside one yard's record. The free
 * first locomotive is a bought one with its work limit and fuel overwritten, so a change to how
 * bought ones are made reaches it too.
 */
#include "model/saved/records.h"

#include <algorithm>
#include <utility>

#include "model/math_utils.h"

namespace quorvel {

LocomotiveRecord LocomotiveRecord::bought(std::string_view model) {
    LocomotiveRecord record{.model = std::string(model), .id = MathUtils::generateRandomString()};
    // A model missing from the table keeps the default type, a switcher.
    if (const auto* row = findLocomotiveModel(model)) record.type = row->type;
    return record;
}

LocomotiveRecord LocomotiveRecord::freeFirst() {
    constexpr int SECOND_HAND_WORK_LIMIT = 5;
    LocomotiveRecord record = bought(LOCO_ALCO_C415);
    record.workLimit = SECOND_HAND_WORK_LIMIT;
    record.fuel = record.fuelCapacity;
    return record;
}

YardRecord YardRecord::first() {
    return {.name = "Bluefield Yard", .state = "West Virginia", .engineers = 1, .advancedPercentage = 0};
}

const BuildingRecord& YardRecord::building(Building which) const {
    if (which == Building::main) return mainBuilding;
    return which == Building::tower ? tower : northTower;
}

BuildingRecord& YardRecord::building(Building which) {
    // This overload runs only on a yard that is not const, so the record behind the cast may be
    // written to.
    return const_cast<BuildingRecord&>(std::as_const(*this).building(which));
}

int YardRecord::timesServed(std::string_view destination) const {
    return static_cast<int>(std::ranges::count(successfulDestinations, destination));
}

}  // namespace quorvel
