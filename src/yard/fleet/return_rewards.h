#pragma once

#include <string>
#include <string_view>

namespace quorvel {

class RailYard;

/// The destination saved with a chest run.
inline constexpr std::string_view CHEST_DESTINATION = "chest";

/// For a work that was just counted as served: queues the popup of its milestone or its chest, if it has one.
/// A popup that the player dismisses is forfeited.
void queueReturnRewards(RailYard& yard, const std::string& destination);

}  // namespace quorvel
