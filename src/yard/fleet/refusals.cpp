/*
 * Guards the sending out of a locomotive: a failed check shows its popup and returns an empty
 * result. The engineer is tested before the engine, so a call shows one popup at most.
 */
#include "yard/fleet/refusals.h"

#include "yard/current_yard.h"

namespace quorvel {

bool requireFreeEngineer(PopupLayer& popups) {
    if (freeEngineers() > 0) return true;
    popups.show({.title = "Too few engineers",
                 .body = "To send an engine to work you need to hire an additional engineer",
                 .bodyPoints = 18});
    return false;
}

std::optional<std::string> requireFreeEngine(PopupLayer& popups) {
    if (!requireFreeEngineer(popups)) return std::nullopt;
    const auto& locomotives = currentYard().locomotives;
    const auto parked = std::ranges::find(locomotives, true, &LocomotiveRecord::isInYard);
    // The string returned is the caller's own, so later changes to the saved list leave it intact.
    if (parked != locomotives.end()) return parked->id;
    popups.show({.title = "Too few engines",
                 .body = "In order to realise the wood transport you must have at least one free engine",
                 .bodyPoints = 18});
    return std::nullopt;
}

}  // namespace quorvel
