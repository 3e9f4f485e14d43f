#pragma once

#include <string_view>

#include "driver/commands/stage_tariffs.h"
#include "driver/commands/till.h"
#include "driver/player/player.h"

namespace quorvel {

/// The earnings rule: a base amount times the locomotive model's multiplier, the yard state's and the game's,
/// cut to whole coins after each factor, and doubled while the coin booster holds.
struct PayRules {
    double locomotive = 1;
    double yard = 1;
    bool isBoosted = false;

    /// With the multipliers of the game's own tables.
    static PayRules of(std::string_view model, std::string_view state, bool isBoosted);
    int value(int base) const;
};

/// Throws unless the balances changed in the stage by exactly what its rules pay for the deeds done.
void checkPayments(AppState stage, const Deeds& deeds, const PayRules& rules,
                   const std::vector<Till::Entry>& entries);

}  // namespace quorvel
