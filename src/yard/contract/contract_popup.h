#pragma once

namespace quorvel {

class RailYard;

/// Offers the yard's wood contract, or names the one that is signed.
void layoutContracts(RailYard& yard);

}  // namespace quorvel
