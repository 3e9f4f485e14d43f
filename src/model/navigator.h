#pragma once

#include "engine/core/singleton.h"
#include "model/app_state.h"

namespace quorvel {

/// What screens and levels may ask of the application above them.
class Navigator : public Singleton<Navigator> {
public:
    virtual ~Navigator() = default;

    /// Tears down the current screen or level and builds the one of the given state, at once.
    virtual void setState(AppState state) = 0;
    virtual AppState state() const = 0;

    /// Tells the player that the network is gone and returns to the main menu.
    virtual void networkInterrupted() = 0;
    /// Schedules the work-complete notifications and quits.
    virtual void exit() = 0;
};

inline Navigator& game() {
    return Navigator::getInstance();
}

}  // namespace quorvel
