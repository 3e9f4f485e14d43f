/*
 * Compares the balance changes of a stage with what its tariff and the player's deeds call for.
 * owedFor lists the kinds of payment with their counts and possible amounts, and checkPayments
 * strikes one off for each entry of coins. Payments that fit nothing, payments still owed at the
 * end and a wrong number of stars each throw an error. Since drawn amounts are random, an entry
 * only has to be one that some base in the range can give.
 */
#include "driver/commands/payments.h"

#include <fmt/ranges.h>

#include "model/tables/locomotives.h"
#include "model/tables/states.h"

namespace quorvel {
namespace {

constexpr double GAME_MULTIPLIER = 0.8;
constexpr int BOOSTER_FACTOR = 2;
// With both table multipliers at 1 this pays 400 coins, or 800 with the booster.
constexpr int PERFECT_BASE = 500;
/// For running into the cars before a good stop, whatever the multipliers.
constexpr int CRASH_CHARGE = -500;
// Serves both as text and as the sign that describe found nothing left to pay.
constexpr std::string_view NOTHING = "nothing";

/// Drawn anew for each payment, both ends included.
struct BaseRange {
    std::string_view name;
    int lowest;
    int highest;
};

constexpr BaseRange TAP{"tap value", 2, 10};
constexpr BaseRange SINGLE_ACTION{"single-action value", 50, 249};
constexpr BaseRange TRIP_TAP{"journey coin", 10, 50};

/// One kind of payment that the stage still owes.
struct Owed {
    std::string name;
    int lowest;
    int highest;
    int count;
    /// Of a drawn value, every amount that a base in the range gives.
    std::vector<int> amounts;

    // The binary search needs sorted amounts: drawn sorts them, and fixedAmount holds just one. A
    // count of 0 accepts nothing more, so a payment made once too often is not taken again by the
    // same kind.
    bool accepts(int coins) const { return count > 0 && std::ranges::binary_search(amounts, coins); }
    std::string describe() const {
        const std::string amount =
            lowest == highest ? fmt::format("{}", lowest) : fmt::format("{} to {}", lowest, highest);
        return fmt::format("{} x {} ({})", count, name, amount);
    }
};

Owed fixedAmount(std::string name, int coins, int count) {
    return {std::move(name), coins, coins, count, {coins}};
}

// Lists each amount because the ends are not enough. With multipliers of 1 and the booster, taps
// give even amounts from 2 to 16, so 5 lies within the range but is refused.
Owed drawn(const BaseRange& range, const PayRules& rules, int count) {
    Owed owed{std::string(range.name), rules.value(range.lowest), rules.value(range.highest), count, {}};
    for (int base = range.lowest; base <= range.highest; ++base) owed.amounts.push_back(rules.value(base));
    std::ranges::sort(owed.amounts);
    return owed;
}

std::vector<Owed> owedFor(AppState stage, const Deeds& deeds, const PayRules& rules) {
    const StageTariff& tariff = tariffOf(stage);
    std::vector<Owed> owed;
    // Fixed stops replace the drawn values and ignore the multipliers: APP_STATE_LEVEL_TCE_1 pays
    // 200 or 80 with any model. This branch leaves out the tariff's own perfects and single
    // actions, so it suits only rows that have neither.
    if (const auto& stops = tariff.fixedStops) {
        owed.push_back(fixedAmount("perfect stop", stops->perfect, deeds.perfectStops));
        owed.push_back(fixedAmount("plain stop", stops->plain, deeds.plainStops));
    } else {
        owed.push_back(
            fixedAmount("perfect value", rules.value(PERFECT_BASE), deeds.perfectStops + tariff.perfects));
        owed.push_back(drawn(SINGLE_ACTION, rules, deeds.plainStops + tariff.singleActions));
    }
    for (const int coins : tariff.fixed) owed.push_back(fixedAmount("fixed amount", coins, 1));
    owed.push_back(drawn(TAP, rules, tariff.taps));
    owed.push_back(drawn(TRIP_TAP, rules, deeds.coinsTapped));
    // With its negative amount, the charge is matched like any other payment.
    owed.push_back(fixedAmount("charge for a crash", CRASH_CHARGE, deeds.crashes));
    std::erase_if(owed, [](const Owed& kind) { return kind.count == 0; });
    return owed;
}

std::string describe(const std::vector<Owed>& owed) {
    std::vector<std::string> kinds;
    for (const Owed& kind : owed) {
        if (kind.count > 0) kinds.push_back(kind.describe());
    }
    return kinds.empty() ? std::string(NOTHING) : fmt::format("{}", fmt::join(kinds, ", "));
}

}  // namespace

PayRules PayRules::of(std::string_view model, std::string_view state, bool isBoosted) {
    const auto* locomotive = findLocomotiveModel(model);
    const auto* yard = findState(state);
    // Either table may lack the name, and without both multipliers no amount could be checked.
    if (!locomotive || !yard)
        throw DriverError(fmt::format("no multiplier is known for {} in {}", model, state));
    return {locomotive->earningsMultiplier, yard->multiplier, isBoosted};
}

int PayRules::value(int base) const {
    int coins = base;
    // The cut after each factor changes the result. A base of 5 with multipliers of 1.5 and 1.5
    // goes to 7, then 10, then 8, while a single cut at the end would give 9.
    for (const double factor : {locomotive, yard, GAME_MULTIPLIER}) coins = static_cast<int>(coins * factor);
    return isBoosted ? coins * BOOSTER_FACTOR : coins;
}

void checkPayments(AppState stage, const Deeds& deeds, const PayRules& rules,
                   const std::vector<Till::Entry>& entries) {
    std::vector<Owed> owed = owedFor(stage, deeds, rules);
    // Described before any count goes down, so that the messages can still name the whole debt.
    const std::string expected = describe(owed);
    std::vector<int> unowed;
    int stars = 0;
    for (const Till::Entry& entry : entries) {
        stars += entry.stars;
        // An entry that changed only the stars has been counted above and settles no debt of
        // coins.
        if (entry.coins == 0) continue;
        const auto kind =
            std::ranges::find_if(owed, [&](const Owed& candidate) { return candidate.accepts(entry.coins); });
        if (kind == owed.end()) {
            unowed.push_back(entry.coins);
        } else {
            --kind->count;
        }
    }
    const std::string name(toText(stage));
    if (!unowed.empty())
        throw DriverError(fmt::format("{} paid {} coins that were not owed; it owed {}", name,
                                      fmt::join(unowed, ", "), expected));
    // Whatever still has a count above 0 was never paid.
    if (describe(owed) != NOTHING)
        throw DriverError(fmt::format("{} did not pay {}; it owed {}", name, describe(owed), expected));
    // Each perfect value brings one star, whether from a stop or from the stage itself: a perfect
    // stop in APP_STATE_LEVEL_SP_2 makes two.
    const int perfects = deeds.perfectStops + tariffOf(stage).perfects;
    if (stars != perfects)
        throw DriverError(fmt::format("{} paid {} stars for {} perfect values", name, stars, perfects));
}

}  // namespace quorvel
