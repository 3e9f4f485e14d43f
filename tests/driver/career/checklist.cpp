/*
 * Builds the list of everything a career has to meet and compares it with what has been ticked
 * off. Most headings with many items take their names from the game's tables, so a new row there
 * becomes a new demand on the career. Items are matched by their text alone, whatever heading they
 * stand under.
 */
#include "driver/career/checklist.h"

#include <fmt/ranges.h>

#include "driver/touchscreen.h"
#include "driver/visitors.h"
#include "model/app_state.h"
#include "yard/buildings/building_table.h"
#include "yard/scenery/signal_table.h"

namespace quorvel {
namespace {

// Name may be a function or a pointer to a member, as std::invoke takes both. The names follow the
// order of the tables.
template <class Name, class... Tables>
std::vector<std::string> namesIn(Name name, const Tables&... tables) {
    std::vector<std::string> names;
    const auto addAll = [&](const auto& table) {
        for (const auto& row : table) names.emplace_back(std::invoke(name, row));
    };
    (addAll(tables), ...);
    return names;
}

// Leaves out the entry at index 0: levels are indexed by their number, and the lowest that an
// upgrade can lead to is 1.
std::span<const BuildingKind::Level> upgradesOf(const BuildingKind& kind) {
    return std::span(kind.levels).subspan(1);
}

}  // namespace

Checklist::Checklist()
    : _sections{
          {"first start", {"map consent", "data consent", "intro", "daily reward", "reveal", "hints"}},
          {"chains", namesIn(toText<AppState>, SWITCHER_CHAINS, ROAD_SWITCHER_CHAINS)},
          {"shops", {"track", "engineer", "locomotive", "horn", "sale", "yard"}},
          {"upgrades", namesIn(&BuildingKind::Level::title, upgradesOf(MAIN_BUILDING), upgradesOf(TOWER),
                               upgradesOf(NORTH_TOWER))},
          {"guests", namesIn(&LocomotiveModel::id, GUEST_MODELS)},
          {"main line", namesIn(&LocomotiveModel::id, MAIN_LINE_MODELS)},
          {"pins", namesIn(&YardSignal::pinName, DWARF_SIGNALS, BIG_SIGNALS)},
          {"works", {"timed work", "notification", "milestone", "chest"}},
          {"contract", {"signing", "wood errand", "delivery", "expiry"}},
          {"goal", {"fully developed second yard"}},
      } {}

std::vector<std::string> Checklist::missing(std::string_view heading) const {
    // The heading has to be one from the constructor, spelled the same, since the result of the
    // search is used at once. The items are copied, so the list itself keeps them all.
    std::vector<std::string> items = std::ranges::find(_sections, heading, &Section::heading)->items;
    std::erase_if(items, [this](const std::string& item) { return hasMet(item); });
    return items;
}

void Checklist::report() const {
    std::vector<std::string> allMissed;
    for (const auto& [heading, items] : _sections) {
        const std::vector<std::string> missed = missing(heading);
        fmt::print("{:<12} {} of {}\n", heading, items.size() - missed.size(), items.size());
        allMissed.insert(allMissed.end(), missed.begin(), missed.end());
    }
    // Thrown only after the loop, so that every heading has its line and the message names all
    // that was missed.
    if (!allMissed.empty()) throw DriverError(fmt::format("the career has missed {}", allMissed));
}

}  // namespace quorvel
