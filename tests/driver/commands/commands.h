#pragma once

#include <cstdint>
#include <string>

#include "engine/core/geometry.h"

// The commands of quorvel-autoplay. Each throws at the first thing that goes wrong.
namespace quorvel {

struct AutoplayOptions {
    Size screen{1136, 640};
    std::uint64_t seed = 1;
    /// Empty for both.
    std::string family;
    int events = 10000;
};

/// Plays every chain with every model that can play it, and checks its course and its bookkeeping.
void playChains(const AutoplayOptions& options);

/// Causes random touches and device events, checks the invariants after each, and prints the states reached.
void releaseMonkey(const AutoplayOptions& options);

}  // namespace quorvel
