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
};

/// Plays every chain with every model that can play it, and checks its course and its bookkeeping.
void playChains(const AutoplayOptions& options);

}  // namespace quorvel
