#pragma once

#include "driver/headless_app.h"

namespace quorvel {

/// The game with something done in place of every tick that counts.
class BusyApp final : public HeadlessApp {
public:
    /// It has to call `tick` once.
    using Watcher = std::function<void(const std::function<void()>& tick)>;

    BusyApp(Size screenPixels, Watcher watcher) : HeadlessApp(screenPixels), _watcher(std::move(watcher)) {}

    /// Plays the scenes that ask the most of the game: a nine-track yard with the longest train passing, a
    /// long journey, the wood stage and the hundred cars for New York. Only their ticks are watched.
    void playBusyScenes();
    /// Starts the game with a yard in which everything is there.
    void startWithFullYard();
    /// Returns once the state's screen has built itself, however long its atlas takes.
    void enter(AppState state);

    void tick() override;

private:
    void watch(const std::function<void()>& play);
    void watchLongestPass();

    Watcher _watcher;
    bool _isWatching = false;
};

}  // namespace quorvel
