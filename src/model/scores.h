#pragma once

namespace quorvel {

/// The multipliers of the current yard's state and locomotives, summed to the nearest hundredth.
double calculateYardScore();

/// The same sum over every owned yard plus the saved score, to the nearest whole: the leaderboard's figure.
int calculateTotalScore();

}  // namespace quorvel
