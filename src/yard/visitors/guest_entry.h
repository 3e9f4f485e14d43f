#pragma once

#include <optional>

#include "widgets/track_diagonal.h"
#include "yard/fleet/fleet.h"

namespace quorvel {

/// How a guest rolls into the yard.
struct GuestEntry {
    int row = 0;
    Direction direction = Direction::forward;
    /// Until it brakes.
    double seconds = 0;
};

/// A free switcher track or, when there is none, the track of a switcher that is away; or nothing.
std::optional<GuestEntry> chooseGuestEntry(const Fleet& fleet, int tracks);

}  // namespace quorvel
