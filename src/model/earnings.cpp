/*
 * Turns base amounts, fixed or drawn at random, into coins by applying the locomotive's, the
 * yard's and the game's factor in turn. Taps, single actions and perfect values can also be
 * doubled by the booster, while whole missions, wood transports and direction prices are not. The
 * first two factors are stored, so they follow a change of locomotive or yard only when
 * calculateMultipliers() runs again.
 */
#include "model/earnings.h"

#include "engine/core/random.h"
#include "model/math_utils.h"
#include "model/model_locator.h"
#include "model/shared_object_model.h"
#include "model/tables/states.h"

namespace quorvel {
namespace {

constexpr double GAME_MULTIPLIER = 0.8;
constexpr int COIN_BOOSTER_FACTOR = 2;

constexpr int PERFECT_BASE = 500;
constexpr int WHOLE_MISSION_BASE = 3000;
constexpr int WOOD_TRANSPORT_BASE = 3000;

/// Both ends can be drawn.
struct BaseRange {
    int lowest;
    int highest;

    // The upper bound itself is not drawn, hence the 1: TAP_BASE asks for 2 to 11 and gets 2 to
    // 10.
    int draw() const { return rng().integer(lowest, highest + 1); }
};

constexpr BaseRange TAP_BASE{2, 10};
constexpr BaseRange SINGLE_ACTION_BASE{50, 249};
constexpr BaseRange TRIP_TAP_BASE{10, 50};

}  // namespace

// An empty id stands for the current locomotive. Where a lookup finds nothing, the multiplier
// keeps the value it had.
void Earnings::calculateMultipliers(std::string_view locomotiveId) {
    if (locomotiveId.empty()) locomotiveId = SharedObjectModel::get_current_locomotive_id();
    if (const auto* locomotive = SharedObjectModel::get_locomotive_by_id(locomotiveId)) {
        if (const auto* row = findLocomotiveModel(locomotive->model))
            _locoMultiplier = row->earningsMultiplier;
    }
    if (const auto* row = findState(SharedObjectModel::get_current_yard().state))
        _yardMultiplier = row->multiplier;
}

int Earnings::getTapValue() const {
    return boosted(TAP_BASE.draw());
}

int Earnings::getSingleActionValue() const {
    return boosted(SINGLE_ACTION_BASE.draw());
}

int Earnings::getPerfectValue() const {
    return boosted(PERFECT_BASE);
}

int Earnings::getTripTapValue() const {
    return boosted(TRIP_TAP_BASE.draw());
}

int Earnings::getWholeMissionValue() const {
    return multiplied(WHOLE_MISSION_BASE);
}

int Earnings::getWoodTransportValue() const {
    return multiplied(WOOD_TRANSPORT_BASE);
}

int Earnings::calculateDirectionPrice(double base) const {
    return multiplied(base);
}

int Earnings::multiplied(double base) const {
    // The amount is cut to whole coins after every factor, not once at the end.
    int coins = MathUtils::saturate(base);
    // With factors 1.5, 1.5 and 0.8, a base of 3 becomes 4, 6 and then 4, where a single cut would
    // give 5.
    for (const double factor : {_locoMultiplier, _yardMultiplier, GAME_MULTIPLIER}) {
        coins = MathUtils::saturate(coins * factor);
    }
    return coins;
}

int Earnings::boosted(int base) const {
    return multiplied(base) * (model().isCoinBooster ? COIN_BOOSTER_FACTOR : 1);
}

}  // namespace quorvel
