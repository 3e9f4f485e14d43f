/*
 * Writes a flushed line for each change of state and each presented frame. Callers ask isOn()
 * first, since write() needs an open file.
 */
#include "app/desktop/frame_trace.h"

#include <fmt/format.h>

#include <cstdlib>

namespace quorvel {

FrameTrace::FrameTrace() {
    const char* file = std::getenv(VARIABLE);
    // A file that cannot be opened leaves the trace off, just like an unset or empty variable.
    if (file && *file) _file.reset(std::fopen(file, "w"));
}

void FrameTrace::noteState(Clock::time_point began, const Game* game) {
    // _state starts empty, so the first state seen is written too.
    if (!game || game->state() == _state) return;
    _state = game->state();
    write(began, "state", toText(*_state));
}

void FrameTrace::notePresent(const Game* game) {
    write(Clock::now(), "present", game && game->isScreenOnShow() ? toText(game->state()) : "-");
}

void FrameTrace::write(Clock::time_point when, const char* what, std::string_view state) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
    fmt::print(_file.get(), "{} {} {}\n", nanoseconds.count(), what, state);
    // The benchmark reads it while the game runs.
    std::fflush(_file.get());
}

}  // namespace quorvel
