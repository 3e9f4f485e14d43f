/*
 * Adds up the multipliers of yards in whole hundredths and divides by 100 only at the end. Both
 * scores share one sum per yard, so they cannot disagree about a yard.
 */
#include "model/scores.h"

#include <cmath>

#include "model/math_utils.h"
#include "model/shared_object_model.h"
#include "model/tables/states.h"

namespace quorvel {
namespace {

/// Counting in whole hundredths keeps a sum such as 4.5 from landing just below the half.
double hundredthsOf(const YardRecord& yard) {
    const auto* state = findState(yard.state);
    // In doubles 1.15 * 100 falls just short of 115, and rounding restores it. An unknown state
    // adds 0.
    double sum = state ? std::round(state->multiplier * 100) : 0;
    for (const auto& locomotive : yard.locomotives) {
        if (const auto* row = findLocomotiveModel(locomotive.model))
            sum += std::round(row->earningsMultiplier * 100);
    }
    return sum;
}

}  // namespace

double calculateYardScore() {
    return hundredthsOf(SharedObjectModel::get_current_yard()) / 100;
}

int calculateTotalScore() {
    double hundredths = 0;
    for (const auto& yard : SharedObjectModel::get_yards_collection()) hundredths += hundredthsOf(yard);
    // 450 hundredths give 4.5, which rounds up to 5. The saved score is added as a double, so the
    // sum cannot overflow an int before it is saturated.
    return MathUtils::saturate(std::round(hundredths / 100) + SharedObjectModel::get_score());
}

}  // namespace quorvel
