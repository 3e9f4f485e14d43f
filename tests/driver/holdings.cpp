/*
 * Writes progress straight through Saved, so that a test can begin from a richer position without
 * playing up to it. grant() settles which yard is current before it gives anything, and the other
 * helpers work on that current yard.
 */
#include "driver/holdings.h"

#include "engine/core/wall_clock.h"
#include "model/tables/prices.h"
#include "yard/current_yard.h"

namespace quorvel {

void grant(const Holdings& holdings) {
    if (!holdings.yard.empty()) {
        Saved::add_yard(holdings.yard, holdings.state);
        Saved::set_current_yard(holdings.yard);
    }
    // Taken after the switch above, so the rest goes to the new yard. The loops below need it to
    // stay a live reference to the saved record. Their targets are totals: a yard with 1 track and
    // holdings of 3 gains 2.
    const YardRecord& yard = currentYard();
    Saved::update_coins(holdings.coins);
    Saved::update_stars(holdings.stars);
    Saved::set_enabled_cold_starts(false);
    while (yard.tracks < holdings.tracks) Saved::add_track(yard.name);
    while (yard.engineers < holdings.engineers) Saved::hire_engineer(yard.name);
    for (const std::string_view model : holdings.locomotives) {
        LocomotiveRecord record = LocomotiveRecord::bought(model);
        record.fuel = record.fuelCapacity;
        Saved::add_locomotive(record, yard.name);
    }
    Saved::update_yard_advanced_percentage(yard.name, holdings.tracks == MAX_TRACKS ? 100 : 0);
}

void sendAway(std::size_t index, double ms, std::string_view destination, int earnings) {
    const std::string& id = currentYard().locomotives.at(index).id;
    Saved::update_locomotive_waiting_earnings(id, earnings);
    Saved::add_locomotive_to_work_list(id, nowMs() + ms, destination);
}

void emptyTank(std::size_t index) {
    const std::string& id = currentYard().locomotives.at(index).id;
    while (!Saved::get_locomotive_by_id(id)->needsFuel()) Saved::update_locomotive_work(id);
}

void completeUpgrade(Building building, int toLevel) {
    // For toLevel 3 the building is first put at level 2, then its next upgrade is started with
    // the present moment as its time.
    Saved::upgrade_building(currentYard().name, building, toLevel - 1);
    Saved::start_upgrading_building(currentYard().name, building, nowMs());
}

}  // namespace quorvel
