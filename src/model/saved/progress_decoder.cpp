/*
 * Builds a whole Progress from the store's JSON rows. Each key is decoded by the type of its
 * field, first from the main rows and, if nothing can be made of that, from the fallback.
 * Afterwards makePlayable fills gaps and brings the values into line with each other, which needs
 * all keys decoded first.
 */
#include "model/saved/progress_decoder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "model/saved/saved_value.h"
#include "model/saved/yards_decoder.h"

namespace quorvel {
namespace {

// An unusable value leaves the field empty and returns false. For an enum, a missing text or an
// unknown name both end that way.
template <class T>
bool decode(SavedValue saved, std::optional<T>& field) {
    if constexpr (std::is_same_v<T, int>) field = saved.integer();
    if constexpr (std::is_same_v<T, double>) field = saved.time();
    if constexpr (std::is_same_v<T, bool>) field = saved.boolean();
    if constexpr (std::is_same_v<T, std::string>) field = saved.text();
    if constexpr (std::is_enum_v<T>) field = fromText<T>(saved.text().value_or(""));
    return field.has_value();
}

bool decode(SavedValue saved, Yards& yards) {
    yards = decodeYards(saved);
    return !yards.empty();
}

/// False only when the row holds something of which nothing can be made.
template <class Field>
bool decodeRow(const ProgressStorage::Rows& rows, std::string_view key, Field& field, bool& isDamaged) {
    // A row that is absent or holds null counts as never written, not as damage. Malformed JSON
    // parses to a discarded value, which is not null and so goes on to decode.
    const auto row = rows.find(key);
    if (row == rows.end()) return true;
    const auto json = nlohmann::json::parse(row->second, nullptr, false);
    return json.is_null() || decode(SavedValue(json, isDamaged), field);
}

// An empty value stays empty, so a key that was never written is not made up here.
void keepWithin(std::optional<int>& value, int lowest, int highest = SavedValue::Limits::max()) {
    if (value) value = std::clamp(*value, lowest, highest);
}

// An empty chain equals none of the candidates, so it too becomes the first of them.
void keepAmong(std::optional<AppState>& chain, std::span<const AppState> chains) {
    if (std::ranges::find(chains, chain) == chains.end()) chain = chains.front();
}

/// Gives every key that the game relies on a value that fits the others.
void makePlayable(Progress& progress) {
    if (progress.yards.empty()) {
        progress.yards.push_back(YardRecord::first());
        // A player whose yards are lost would have nothing to earn with.
        if (auto& isGiven = progress.flags[IS_LOCOMOTIVE_SELECTED]) isGiven = false;
    }
    // The current yard must name one of the yards. This runs after the list has been given at
    // least one, so front() exists.
    if (!findRow(progress.yards, &YardRecord::name, progress.currentYard.value_or(""))) {
        progress.currentYard = progress.yards.front().name;
    }
    progress.currentLocomotive = progress.currentLocomotive.value_or("");
    keepAmong(progress.lastSwitcherChain, SWITCHER_CHAINS);
    keepAmong(progress.lastRoadSwitcherChain, ROAD_SWITCHER_CHAINS);

    keepWithin(progress.runCount, 0);
    keepWithin(progress.switcherMissions, 0);
    keepWithin(progress.roadSwitcherMissions, 0);
    keepWithin(progress.dailyRewardDay, 1, DAILY_REWARD_DAYS);
    keepWithin(progress.lastDailyRewardDayClaimed, 0, DAILY_REWARD_DAYS);

    progress.isMute = progress.isMute.value_or(false);
    progress.areNotificationsEnabled = progress.areNotificationsEnabled.value_or(true);
    progress.areColdStartsEnabled = progress.areColdStartsEnabled.value_or(true);
}

}  // namespace

DecodedProgress decodeProgress(const ProgressStorage::Rows& rows, const ProgressStorage::Rows& fallback) {
    DecodedProgress decoded;
    // The damage is noted even if the fallback then supplies a good value, because the main row
    // still needs replacing. If the fallback fails as well, the field is left for makePlayable or
    // stays empty.
    const auto decodeKey = [&](std::string_view key, auto& field) {
        if (decodeRow(rows, key, field, decoded.isDamaged)) return;
        decoded.isDamaged = true;
        decodeRow(fallback, key, field, decoded.isDamaged);
    };
    forEachKey(decodeKey, decoded.progress);
    makePlayable(decoded.progress);
    return decoded;
}

}  // namespace quorvel
