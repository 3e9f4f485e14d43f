#pragma once

#include <optional>
#include <vector>

#include "model/app_state.h"

// What each stage pays for the way the automatic player plays it, besides its red-line stops and the journey
// coins tapped, written out rather than worked out from the game's code.
namespace quorvel {

struct StageTariff {
    /// Payments of the tap value.
    int taps = 0;
    int singleActions = 0;
    /// Perfect values paid with their star, without a red-line stop.
    int perfects = 0;

    /// Amounts outside the earnings rules, for the stops and for the rest of the stage.
    struct FixedStops {
        int perfect = 0;
        int plain = 0;
    };
    std::optional<FixedStops> fixedStops;
    std::vector<int> fixed;
};

/// Throws for a state that is no stage or journey.
const StageTariff& tariffOf(AppState stage);

}  // namespace quorvel
