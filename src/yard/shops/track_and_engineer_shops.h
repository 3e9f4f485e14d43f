/*
 * Opens the popups through which a yard gains tracks and engineers.
 */
#pragma once

namespace quorvel {

class RailYard;

void addTrackPopup(RailYard& yard);
void addEngineerPopup(RailYard& yard);

}  // namespace quorvel
