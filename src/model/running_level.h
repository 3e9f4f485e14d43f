#pragma once

namespace quorvel {

/// What the application's shell tells the level on show.
class RunningLevel {
public:
    virtual ~RunningLevel() = default;

    /// Opens or closes the in-level menu.
    virtual void onBackKey() = 0;
    /// The game stands still from now on, and all sounds have been stopped.
    virtual void beforeDeactivateEvent() = 0;
    virtual void afterResume() = 0;
};

}  // namespace quorvel
