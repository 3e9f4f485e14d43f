#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/game.h"

namespace quorvel {

/// What the desktop loop did and when, for the benchmark. Only when the environment variable names a file,
/// it writes a line there for each state entered and each frame presented:
///
///     <nanoseconds on the steady clock> state LEVEL_SP_1
///     <nanoseconds on the steady clock> present LEVEL_SP_1
///
/// A present names the state whose screen is on show, or "-" while there is none, as during the start or
/// while a stage waits for its atlas.
class FrameTrace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr const char* VARIABLE = "QUORVEL_FRAME_TRACE";

    FrameTrace();

    bool isOn() const { return _file != nullptr; }
    /// For a tick or an event that began then; nothing unless the state is another than last time.
    void noteState(Clock::time_point began, const Game* game);
    void notePresent(const Game* game);

private:
    void write(Clock::time_point when, const char* what, std::string_view state);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, &std::fclose};
    std::optional<AppState> _state;
};

}  // namespace quorvel
