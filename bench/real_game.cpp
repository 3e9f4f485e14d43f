/*
 * Runs the real program beside a headless copy of the game and measures it from outside. Input
 * goes to the window through xdotool and is then repeated in the copy, which keeps the two in
 * step. Times come from the trace that the program writes into its data folder; it is read afresh
 * for each question, and its stamps are compared directly with steadyMs(). The constructor has to
 * save the progress and set the trace variable before it launches the program.
 */
#include "real_game.h"

#include <fmt/format.h>

#include <unistd.h>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/desktop/frame_trace.h"
#include "driver/holdings.h"
#include "platform/desktop/progress_database.h"
#include "support/private_desktop.h"
#include "support/program_folder.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr const char* TRACE_FILE = "frames.txt";
/// Fields of /proc/<id>/stat after the program's name, which is in brackets.
constexpr int USER_TIME_FIELD = 11;
// Counted from zero, with the process's state letter at 0.
constexpr int SYSTEM_TIME_FIELD = 12;

// The window gets the copy's size, so a point found in the copy is the same point in the window.
std::string sizeFlag() {
    return fmt::format("--size={}x{}", RealGame::SCREEN.width, RealGame::SCREEN.height);
}

void onWindow(const std::vector<std::string>& actions) {
    // The window found by the search is handed to the actions chained after it, which can call it
    // %1.
    std::vector<std::string> words{"xdotool", "search", "--onlyvisible", "--name", "^Quorvel$"};
    words.insert(words.end(), actions.begin(), actions.end());
    outputOf(words);
}

/// Of a family whose next chain begins with a stage that has its own atlas.
void parkOneLocomotive() {
    // A copy of the id, because the list changes below. The new locomotive arrives before this one
    // goes, so front() still finds one afterwards.
    const std::string freeOne = currentYard().locomotives.front().id;
    grant({.tracks = TRACKS_PER_LEVEL + 1, .locomotives = {LOCO_F59PHI}});
    Saved::remove_locomotive(freeOne);
    Saved::set_current_locomotive_id(currentYard().locomotives.front().id);
    Saved::set_last_played_mission_on_road_switcher(APP_STATE_LEVEL_BS_1);
}

}  // namespace

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

RealGame::RealGame() {
    // Moves the copy's clock to the wall clock by adding the difference: from 1,000 ms to
    // 1,700,000,000 s is 1,699,999,999,000 ms.
    copy.clock.advanceMs(static_cast<double>(std::time(nullptr)) * MS_PER_SECOND - copy.clock.nowMs());
    copy.arrangeReturningPlayer();
    copy.arrange(parkOneLocomotive);
    ProgressDatabase::create(_data / "GAME.sqlite", copy.storage.rows);

    // Set before the launch, as a child takes over the environment it is started with.
    const ScopedVariable trace(FrameTrace::VARIABLE, _data / TRACE_FILE);
    // Taken before the launch, so that creating the process counts as part of the start.
    _startedMs = steadyMs();
    _program.emplace(
        std::vector<std::string>{programFolder() / "quorvel", sizeFlag(), "--data-dir", _data.path()});
    copy.start();
}

RealGame::Noted RealGame::entered(double afterMs) {
    return awaitLine([&](const Noted& line) { return line.what == "state" && line.ms >= afterMs; });
}

double RealGame::shown(const Noted& entry) {
    // Frames of the state before are passed over: for a state entered at 100 ms, a present at 98
    // does not count and one at 104 does.
    return awaitLine([&](const Noted& line) {
               return line.what == "present" && line.state == entry.state && line.ms >= entry.ms;
           })
        .ms;
}

int RealGame::presentsBetween(double fromMs, double toMs) const {
    const std::vector<Noted> lines = trace();
    return static_cast<int>(std::ranges::count_if(lines, [&](const Noted& line) {
        // Open at the start and closed at the end, so two adjoining spans never count a frame
        // twice.
        return line.what == "present" && line.ms > fromMs && line.ms <= toMs;
    }));
}

double RealGame::cpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", _program->id()));
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name may itself hold spaces or brackets, so the last bracket is the one to look for; two
    // more characters skip it and the space.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    const double ticks = std::stod(words.at(USER_TIME_FIELD)) + std::stod(words.at(SYSTEM_TIME_FIELD));
    // With 100 ticks a second, 150 of user and 50 of system time make 2 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RealGame::click(Point point) {
    moveMouse(point);
    // Read after the pointer has moved, so that the move is not part of the measured delay.
    const double ms = steadyMs();
    outputOf({"xdotool", "click", "1"});
    copy.tapAt(point);
    return ms;
}

void RealGame::drag(Point from, Point to) {
    // Press and release each follow a move in the same xdotool call, so the button changes at the
    // point just reached.
    moveMouse(from, {"mousedown", "1"});
    moveMouse(to, {"mouseup", "1"});
    copy.drag(from, to);
}

std::vector<RealGame::Noted> RealGame::trace() const {
    std::istringstream text(_data.read(TRACE_FILE));
    std::vector<Noted> lines;
    double nanoseconds = 0;
    // Stops at the first line that lacks a field, such as one still being written; a later call
    // reads the file again.
    for (Noted line; text >> nanoseconds >> line.what >> line.state;) {
        line.ms = nanoseconds / 1e6;
        lines.push_back(line);
    }
    return lines;
}

RealGame::Noted RealGame::awaitLine(const std::function<bool(const Noted&)>& isWanted) {
    std::optional<Noted> found;
    eventually([&] {
        const std::vector<Noted> lines = trace();
        const auto match = std::ranges::find_if(lines, isWanted);
        if (match != lines.end()) found = *match;
        // An ended program stops the wait early, and its errors then go into the exception unless
        // the line was found.
        return found || _program->hasEnded();
    });
    if (!found) throw std::runtime_error("the game did not get there: " + _program->errors());
    return *found;
}

void RealGame::moveMouse(Point point, const std::vector<std::string>& then) {
    // Relative to the window's corner, and rounded to whole pixels.
    std::vector<std::string> actions{"mousemove", "--window", "%1", fmt::format("{:.0f}", point.x),
                                     fmt::format("{:.0f}", point.y)};
    actions.insert(actions.end(), then.begin(), then.end());
    onWindow(actions);
}

}  // namespace quorvel
