#pragma once

namespace quorvel {

class RailYard;

/// Tells of the makers' other game, if the remote configuration asks for that with a web address for it and
/// the player has not been told.
void announceSiblingGameOnce(RailYard& yard);

}  // namespace quorvel
