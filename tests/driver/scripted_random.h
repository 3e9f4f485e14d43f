#pragma once

#include <deque>
#include <optional>

#include "engine/core/random.h"

namespace quorvel {

/// Seeded chance that a test can overrule.
struct ScriptedRandom final : SeededRandom {
    using SeededRandom::SeededRandom;

    /// The next draws, each in [0, 1).
    std::deque<double> upcoming;
    /// While it is set, every draw after those.
    std::optional<double> always;

    double next() override {
        if (upcoming.empty()) return always ? *always : SeededRandom::next();
        const double draw = upcoming.front();
        upcoming.pop_front();
        return draw;
    }
};

}  // namespace quorvel
