#pragma once

namespace quorvel {

/// Replaces the scheduled notifications by one for each yard with locomotives at work, due when the last of
/// them is done. Does nothing while the player has notifications turned off.
void updateNotifications();

}  // namespace quorvel
