#pragma once

#include "engine/core/wall_clock.h"

// The saved side of the current yard's wood contract, with its reminder.
namespace quorvel {

/// The length of every delivery window.
inline constexpr double CONTRACT_TIME = 4 * MS_PER_HOUR;
/// The wood that one delivery takes.
inline constexpr int WOOD_CONTRACT_MIN_VALUE = 4;

/// Opens the first window at once.
void signContract();
/// Takes the wood. The next window opens when the present one would have closed.
void recordDelivery();

}  // namespace quorvel
