/*
 * Works out what a trip costs, takes and pays for the current yard at this moment, and draws the
 * place of a chest among the destinations. The badges follow from the successes and feed both the
 * terms and the progress text.
 */
#include "yard/maps/timed_work.h"

#include <cmath>

#include "engine/core/random.h"
#include "model/math_utils.h"
#include "model/scores.h"
#include "yard/current_yard.h"
#include "yard/fleet/return_rewards.h"

namespace quorvel {
namespace {

constexpr double CHEST_RUN_TIME = MS_PER_HOUR;
constexpr double TIME_BETWEEN_CHESTS = MS_PER_HOUR;
constexpr double CHEST_CHANCE = 0.3;

// Due once more than an hour has passed since the last chest was opened, and only while no
// locomotive has the chest as its destination.
bool isChestDue() {
    const auto& fleet = currentYard().locomotives;
    return currentYard().chestOpenedTime < nowMs() - TIME_BETWEEN_CHESTS &&
           std::ranges::find(fleet, CHEST_DESTINATION, &LocomotiveRecord::destination) == fleet.end();
}

}  // namespace

TimedWork TimedWork::to(const DestinationEntry& entry, const Earnings& earnings) {
    TimedWork work{.destination = entry.name,
                   .requiredYardScore = entry.req_yard_score,
                   .requiredStars = entry.req_stars,
                   .successes = currentYard().timesServed(entry.name)};
    // With 25 successes there are 2 badges, so 60000 ms shrink to 48000 and a base award of 100
    // brings 20 coins extra.
    const auto bonusOn = [&](double amount) { return amount * work.badges() / 10; };
    work.milliseconds = entry.time - bonusOn(entry.time);
    work.coins = MathUtils::saturate(
        std::round(earnings.calculateDirectionPrice(entry.award_coins) + bonusOn(entry.award_coins)));
    return work;
}

TimedWork TimedWork::chestRun() {
    return {.destination = std::string(CHEST_DESTINATION), .milliseconds = CHEST_RUN_TIME};
}

std::string TimedWork::successText() const {
    // The goal stops at the last badge: 45 successes read "30/30".
    const int goal = std::min(badges() + 1, MAX_BADGES) * SUCCESSES_PER_BADGE;
    return std::to_string(std::min(successes, goal)) + "/" + std::to_string(goal);
}

bool TimedWork::isUnlocked() const {
    return requiredYardScore <= calculateYardScore() && requiredStars <= std::max(Saved::get_stars(), 0);
}

std::optional<std::size_t> drawChestPlace(std::size_t destinations) {
    if (destinations == 0 || !isChestDue()) return std::nullopt;
    // Walks from the last place to the first, which takes whatever chance is left. Of three places
    // the last gets 0.3, the middle 0.7 * 0.3 = 0.21 and the first 0.49.
    std::size_t place = destinations - 1;
    while (place > 0 && !rng().chance(CHEST_CHANCE)) --place;
    return place;
}

}  // namespace quorvel
