// The real program in a window, as a player has it: how soon it starts, how soon it changes screens, and
// what it does while nothing happens.

#include <algorithm>
#include <thread>

#include "figures.h"
#include "real_game.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr int ROUNDS = 5;
/// For what follows an arrival in the yard to pass.
constexpr double SETTLING_MS = 1000;
constexpr double IDLE_MS = 5000;
constexpr double RESTING_MS = 10000;
/// What a click leaves to happen before the next one: a popup that opens, an engine that starts.
constexpr double FOLLOWING_SECONDS = 0.5;
constexpr double STARTING_SECONDS = 3;

struct Round {
    double startMs = 0;
    double idleFrames = 0;
    double toYardMs = 0;
    double yardFramesPerSecond = 0;
    double yardCpuPerSecond = 0;
    double toStageMs = 0;
};

void waitUntil(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms - steadyMs()));
}

/// Clicks, and gives the real game as long as the copy takes to follow.
void clickAndFollow(RealGame& game, Point point, double seconds = FOLLOWING_SECONDS) {
    const double clicked = game.click(point);
    game.copy.run(seconds);
    waitUntil(clicked + seconds * MS_PER_SECOND);
}

void restInTheYard(RealGame& game, Round& round) {
    waitUntil(steadyMs() + SETTLING_MS);
    const double from = steadyMs();
    const double cpuBefore = game.cpuSeconds();
    waitUntil(from + RESTING_MS);
    const double cpu = game.cpuSeconds() - cpuBefore;
    const double wall = steadyMs() - from;
    round.yardFramesPerSecond = game.presentsBetween(from, from + wall) / (wall / MS_PER_SECOND);
    round.yardCpuPerSecond = cpu / (wall / MS_PER_SECOND);
}

/// Uses the parked locomotive and drives it out of the yard, into the first stage of its chain.
double departFromTheYard(RealGame& game) {
    HeadlessApp& copy = game.copy;
    clickAndFollow(game, copy.pointOn(copy.get<RailYard>().fleet.berths().front().train->view));
    clickAndFollow(game, copy.pointOn(copy.waitFor("Use")));
    clickAndFollow(game, copy.pointOn(copy.waitFor("turn-off")), STARTING_SECONDS);
    const ThrottlePanel& panel = copy.get<ALevel>().controls.panel;
    const Point grip = copy.pointOn(panel.lever());
    const double pulled = steadyMs();
    game.drag(grip, {grip.x, panel.fingerYFor(100)});
    const RealGame::Noted departure = game.entered(pulled);
    return game.shown(departure) - departure.ms;
}

Round playOneRound() {
    RealGame game;
    Round round;
    const double menuShown = game.shown(game.entered(game.startedMs()));
    round.startMs = menuShown - game.startedMs();

    waitUntil(menuShown + IDLE_MS);
    round.idleFrames = game.presentsBetween(menuShown, menuShown + IDLE_MS);

    const double touched = game.click(game.copy.pointOn(game.copy.waitFor("Play")));
    round.toYardMs = game.shown(game.entered(touched)) - touched;
    game.copy.runUntil([] { return !HeadlessApp::findAll<RailYard>().empty(); });
    game.copy.run(SETTLING_MS / MS_PER_SECOND);

    restInTheYard(game, round);
    round.toStageMs = departFromTheYard(game);
    return round;
}

double medianOf(const std::vector<Round>& rounds, double Round::*figure) {
    std::vector<double> values;
    for (const Round& round : rounds) values.push_back(round.*figure);
    return percentile(values, 0.5);
}

std::vector<double> measure() {
    std::vector<Round> rounds(ROUNDS);
    std::ranges::generate(rounds, playOneRound);
    const auto worstIdle = std::ranges::max(rounds, {}, &Round::idleFrames).idleFrames;
    return {medianOf(rounds, &Round::startMs),
            std::max(medianOf(rounds, &Round::toYardMs), medianOf(rounds, &Round::toStageMs)), worstIdle,
            medianOf(rounds, &Round::yardFramesPerSecond), medianOf(rounds, &Round::yardCpuPerSecond)};
}

const Measurement REAL_WINDOW({"start_ms", "state_change_ms", "idle_frames", "yard_frames_per_s",
                               "yard_cpu_per_s"},
                              measure);

}  // namespace
}  // namespace quorvel
