#pragma once

#include "engine/runtime.h"

namespace quorvel {

/// The clock of whichever level is on show. Everything that moves in a level runs on it, so taking it off the
/// frame clock pauses the level, and purging it drops all that was pending.
class LevelClock final : public Juggler, public Owner, public Singleton<LevelClock> {
public:
    void resume() { frameClock().add(*this); }
    void pause() { leaveClock(); }
};

inline LevelClock& MAIN_JUGGLER() {
    return LevelClock::getInstance();
}

}  // namespace quorvel
