#pragma once

#include "app/desktop/options.h"

namespace quorvel {

/// Plays the game in a window until it quits. Throws std::runtime_error, with one line for the user, when it
/// cannot start or its files turn out to be damaged.
void playOnDesktop(const Options& options);

}  // namespace quorvel
