/*
 * Writes progress as compact JSON rows, in which records are arrays whose meaning lies in the
 * position of each value. The encoder compares every key with the copy it keeps in _seen and
 * encodes only those that differ. Yards are compared one by one as well, and their finished texts
 * are kept for joining. Adding a position anywhere but at the end of a record would shift those
 * behind it.
 */
#include "model/saved/progress_encoder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using Json = nlohmann::json;

// By default dump throws on text that is not valid UTF-8. Here the bad bytes are replaced, so one
// odd name cannot stop a save.
std::string textOf(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A record ends with its last position that holds something.
Json record(Json positions) {
    while (positions.back().is_null()) positions.erase(positions.size() - 1);
    return positions;
}

// The null holds the place when a later position is filled: a locomotive with a horn that has not
// worked gets null for its destination. At the end of a record it is cut off.
Json onlyIf(bool isWritten, Json value) {
    return isWritten ? std::move(value) : Json();
}

template <class T>
Json encode(const std::optional<T>& value) {
    // A value that becomes empty is written as null, which the decoder reads as never written.
    if (!value) return {};
    if constexpr (std::is_enum_v<T>) {
        return toText(*value);
    } else {
        return *value;
    }
}

Json encode(const LocomotiveRecord& loco) {
    const bool hasWorked = loco.worksDone > 0 || !loco.destination.empty();
    return record({loco.model,
                   toText(loco.type),
                   loco.id,
                   loco.isInYard,
                   loco.workEndTime,
                   loco.waitingEarnings,
                   {loco.worksDone, loco.workLimit},
                   {loco.fuel, loco.fuelCapacity},
                   onlyIf(hasWorked, loco.destination),
                   onlyIf(!loco.horn.empty(), loco.horn)});
}

Json encode(const MainBuildingRecord& building) {
    if (building == MainBuildingRecord()) return {};
    return {building.level, building.upgradeEndTime, building.nextRewardTime, building.waitingStars,
            building.waitingCoins};
}

// The third position exists only during an upgrade, so its presence carries the meaning: two
// values at rest, three while upgrading.
Json encode(const TowerRecord& tower) {
    if (tower == TowerRecord()) return {};
    return record({tower.level, tower.upgradeEndTime, onlyIf(tower.isUpgrading(), 0)});
}

// Three cases differ: a contract gives a list of one, wood without a contract an empty list, and
// neither gives null.
Json encodeContracts(const YardRecord& yard) {
    if (!yard.contract) return onlyIf(yard.wood.has_value(), Json::array());
    const auto& [id, signingTime, windowStart, deadline, deliveries] = *yard.contract;
    // Json::array is spelled out because braces around a single Json may be taken for a copy,
    // which would lose the outer list.
    return Json::array({Json::array({0, id, signingTime, windowStart, deadline, deliveries})});
}

Json encode(const YardRecord& yard) {
    Json locomotives = Json::array();
    for (const auto& locomotive : yard.locomotives) locomotives.push_back(encode(locomotive));
    // These follow the known locomotives in the same list, so that saving does not drop them.
    for (const auto& locomotive : yard.unknownLocomotives) locomotives.push_back(encode(locomotive));
    return record({yard.name, yard.state, std::move(locomotives), yard.tracks, yard.engineers,
                   encode(yard.advancedPercentage), encodeContracts(yard), encode(yard.wood),
                   encode(yard.mainBuilding), encode(yard.tower), encode(yard.northTower),
                   onlyIf(!yard.successfulDestinations.empty(), yard.successfulDestinations),
                   onlyIf(yard.chestOpenedTime > 0, yard.chestOpenedTime)});
}

}  // namespace

template <class T>
std::string ProgressEncoder::update(std::optional<T>& seen, const std::optional<T>& value) {
    seen = value;
    return textOf(encode(value));
}

std::string ProgressEncoder::update(Yards& seen, const Yards& yards) {
    seen.resize(yards.size());
    _yardTexts.resize(yards.size());
    for (std::size_t i = 0; i < yards.size(); ++i) {
        // An empty text marks a yard not encoded yet. Without that test a new yard equal to a
        // default record would match its fresh slot and add nothing to the list.
        if (!_yardTexts[i].empty() && seen[i] == yards[i]) continue;
        seen[i] = yards[i];
        _yardTexts[i] = textOf(encode(yards[i]));
    }
    return fmt::format("[{}]", fmt::join(_yardTexts, ","));
}

// What is compared is marked as seen at once, whether or not the rows ever reach the storage. The
// caller must therefore keep them until they are written, as a later call will not add them again.
void ProgressEncoder::addChanges(const Progress& progress, ProgressStorage::Rows& rows) {
    const auto addIfChanged = [&](std::string_view key, auto& seen, const auto& value) {
        if (seen != value) rows[std::string(key)] = update(seen, value);
    };
    forEachKey(addIfChanged, _seen, progress);
}

}  // namespace quorvel
