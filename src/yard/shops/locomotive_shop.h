#pragma once

namespace quorvel {

class RailYard;

/// Opens the strip of locomotives for sale.
void layoutAddLocomotive(RailYard& yard, double scrollPosition = 0);

}  // namespace quorvel
