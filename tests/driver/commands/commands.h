#pragma once

#include <cstdint>
#include <string>

#include "engine/render/letterbox.h"

// The commands of quorvel-autoplay. Each throws at the first thing that goes wrong.
namespace quorvel {

struct AutoplayOptions {
    /// The window that the game would have. Pictures have its size.
    Size window{1136, 640};
    std::uint64_t seed = 1;
    /// Empty for both.
    std::string family;
    /// Buys the coin booster for every chain, and plays only one model of each family.
    bool isCoinBoosted = false;
    int events = 10000;

    /// Where the gallery goes, and how the names of its scenes have to begin.
    std::string folder;
    std::string only;

    /// As the window takes it.
    Size screen() const { return playableScreen(window); }
};

/// Plays every chain with every model that can play it, and checks its course and its bookkeeping.
void playChains(const AutoplayOptions& options);

/// Causes random touches and device events, checks the invariants after each, and prints the states reached.
void releaseMonkey(const AutoplayOptions& options);

/// Plays from a new installation to a fully developed second yard, and checks that it has met everything.
void playCareer(const AutoplayOptions& options);

/// Writes a PNG of every screen, popup, map and stage. A scene that fails does not hold up the others.
void writeGallery(const AutoplayOptions& options);

}  // namespace quorvel
