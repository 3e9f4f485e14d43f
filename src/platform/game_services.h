#pragma once

#include <cstdint>

#include "platform/achievement.h"

namespace quorvel {

/// Achievements and the leaderboard of total scores. Until the player is signed in every call does nothing,
/// so callers need not ask. This base class is the service when it is switched off.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void signIn() {}
    virtual void unlock(Achievement) {}
    virtual void submitScore(std::int64_t /*totalScore*/) {}
    virtual void showLeaderboard() {}
};

}  // namespace quorvel
