/*
 * Rebuilds yards from nested lists in which the position of a value says what it is. decodeYards()
 * hands each item to decodeYard(), which fills a record part by part and puts a default where a
 * value is absent or beyond use. One set of locomotive ids is shared by all yards, so an id is
 * distinct across the whole list and not just within its yard. Damage travels back through the
 * flag inside each SavedValue.
 */
#include "model/saved/yards_decoder.h"

#include <set>

#include "model/tables/prices.h"
#include "model/tables/states.h"

namespace quorvel {
namespace {

/// Hands back each name once, and makes up another for one that is empty or taken.
class DistinctNames {
public:
    // Keeps only a view of the stem, so the text behind it has to outlive this object, as a
    // literal does.
    explicit DistinctNames(std::string_view spareStem) : _spareStem(spareStem) {}

    std::string claim(std::string name, SavedValue source) {
        // The insertion is part of the test, so a returned name is already taken, and the first to
        // claim a name keeps it. With the stem "Rail Yard ", a second "Rail Yard 1" is first
        // renamed to "Rail Yard 1", found taken again, and ends as "Rail Yard 2".
        while (name.empty() || !_taken.insert(name).second) {
            source.noteDamage();
            name = std::string(_spareStem) + std::to_string(++_spares);
        }
        return name;
    }

private:
    std::string_view _spareStem;
    std::set<std::string> _taken;
    int _spares = 0;
};

LocomotiveRecord decodeLocomotive(SavedValue saved) {
    LocomotiveRecord loco;
    loco.model = saved[0].text().value_or("");
    const auto* row = findLocomotiveModel(loco.model);
    // The table overrules the saved type, which is read only for a model that the table does not
    // have.
    loco.type = row ? row->type : fromText<LocomotiveType>(saved[1].text().value_or("")).value_or(loco.type);
    loco.id = saved[2].text().value_or("");
    // Read ahead of its position because the next line falls back on it: without a readable flag,
    // a locomotive with no end time counts as in its yard.
    loco.workEndTime = saved[4].time().value_or(0);
    loco.isInYard = saved[3].boolean().value_or(loco.workEndTime == 0);
    loco.waitingEarnings = saved[5].count().value_or(0);
    loco.worksDone = saved[6][0].count().value_or(0);
    loco.workLimit = saved[6][1].count().value_or(loco.workLimit);
    // Has to come before the fuel, which it limits. With a capacity of 3, a saved fuel of 5
    // becomes 3 and is noted as damage, -2 stays, and a missing one gives a full tank.
    loco.fuelCapacity = saved[7][1].integer(1).value_or(loco.fuelCapacity);
    loco.fuel = saved[7][0].integer(SavedValue::Limits::min(), loco.fuelCapacity).value_or(loco.fuelCapacity);
    loco.destination = saved[8].text().value_or("");
    loco.horn = saved[9].text().value_or("");
    return loco;
}

std::optional<ContractRecord> decodeContract(SavedValue saved) {
    const auto deadline = saved[4].time();
    // The deadline decides whether there is a contract at all; the other values have fallbacks.
    if (!deadline) return std::nullopt;
    return ContractRecord{.id = saved[1].text().value_or("1"),
                          .signingTime = saved[2].time().value_or(0),
                          .windowStart = saved[3].time().value_or(0),
                          .deadline = *deadline,
                          .deliveries = saved[5].count().value_or(0)};
}

BuildingRecord decodeBuilding(SavedValue saved) {
    const int level = saved[0].integer(0, BuildingRecord::MAX_LEVEL).value_or(0);
    // A building at the top level has nothing left to upgrade to, so its end time is dropped
    // unread.
    return {level, level < BuildingRecord::MAX_LEVEL ? saved[1].time().value_or(0) : 0};
}

MainBuildingRecord decodeMainBuilding(SavedValue saved) {
    // The yard lays out each waiting star by itself.
    constexpr int MAX_WAITING_STARS = 100;
    // The first value fills the BuildingRecord base, and the rest follow the order of the fields
    // in MainBuildingRecord.
    return {decodeBuilding(saved), saved[2].time().value_or(0),
            saved[3].integer(0, MAX_WAITING_STARS).value_or(0), saved[4].count().value_or(0)};
}

/// The table of states knows each from the other.
void decodeNameAndState(SavedValue saved, YardRecord& yard) {
    yard.name = saved[0].text().value_or("");
    yard.state = saved[1].text().value_or("");
    // Each of the two is filled in only while it is empty, so a saved name or state is never
    // replaced.
    if (const auto* row = findState(yard.state); row && yard.name.empty()) yard.name = row->yard;
    if (const auto* row = findRow(STATES, &StateTableRow::yard, yard.name); row && yard.state.empty()) {
        yard.state = row->name;
    }
}

YardRecord decodeYard(SavedValue saved, DistinctNames& locomotiveIds) {
    YardRecord yard;
    decodeNameAndState(saved, yard);
    for (const SavedValue item : saved[2].items()) {
        LocomotiveRecord loco = decodeLocomotive(item);
        // Leaves before claim(), so an item that is no record uses up no id. Reading its positions
        // has already noted the damage, unless it was null.
        if (!item.isList()) continue;
        loco.id = locomotiveIds.claim(loco.id, item);
        (findLocomotiveModel(loco.model) ? yard.locomotives : yard.unknownLocomotives)
            .push_back(std::move(loco));
    }
    yard.tracks = saved[3].integer(1, MAX_TRACKS).value_or(1);
    yard.engineers = saved[4].integer(0, MAX_ENGINEERS).value_or(1);
    // Left empty when it is missing, unlike the counts above, because the record tells empty from
    // 0.
    yard.advancedPercentage = saved[5].real(0, 100);
    yard.contract = decodeContract(saved[6][0]);
    yard.wood = saved[7].count();
    yard.mainBuilding = decodeMainBuilding(saved[8]);
    yard.tower = decodeBuilding(saved[9]);
    yard.northTower = decodeBuilding(saved[10]);
    for (const SavedValue item : saved[11].items()) {
        if (auto name = item.text()) yard.successfulDestinations.push_back(std::move(*name));
    }
    yard.chestOpenedTime = saved[12].time().value_or(0);
    return yard;
}

}  // namespace

Yards decodeYards(SavedValue list) {
    Yards yards;
    DistinctNames yardNames("Rail Yard ");
    DistinctNames locomotiveIds("2");
    for (const SavedValue item : list.items()) {
        YardRecord yard = decodeYard(item, locomotiveIds);
        // Has to come before claim(), which would give the empty name a spare one and so keep a
        // yard with nothing in it.
        if (yard.name.empty() && yard.locomotives.empty()) {
            item.noteDamage();
            continue;
        }
        yard.name = yardNames.claim(yard.name, item);
        yards.push_back(std::move(yard));
    }
    // A list that is present but yields no yard is damage, even an empty one; an absent list is
    // not.
    if (yards.empty() && !list.isAbsent()) list.noteDamage();
    return yards;
}

}  // namespace quorvel
