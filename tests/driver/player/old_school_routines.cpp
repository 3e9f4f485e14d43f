/*
 * Plays two stages by hand, one by working point levers and one by tapping standing cars. The
 * levers are served together inside a single wait, so several can be worked while the train moves,
 * and moments are reported as the count of cars grows.
 */
#include "driver/player/routines.h"
#include "missions/pattern/standing_cars.h"
#include "missions/switcher/switchback/point_lever.h"

namespace quorvel {
namespace {

constexpr int REACTION_TICKS = 18;
constexpr int CARS_DOWN_THE_HILL = 5;
constexpr int TAPS_PER_CAR = 10;

/// Keeps a point open, but for the time from a car's clang at its buffer until that car has rolled clear.
struct Pointsman {
    const PointLever* lever = nullptr;
    int ticksSinceNoticing = 0;
    int carsPassed = 0;

    // Ticks count while the lever is open with its section busy, or closed with it free, and the
    // 18th such tick leads to the tap. The car is counted before the tap, since the tap is meant
    // to change what isOpen() answers.
    void watch() {
        if (lever->isOpen() != lever->isSectionBusy() || ++ticksSinceNoticing < REACTION_TICKS) return;
        ticksSinceNoticing = 0;
        if (lever->isOpen()) ++carsPassed;
        HeadlessApp::tap(*lever);
    }
};

}  // namespace

void throwPoints(Player& player) {
    if (HeadlessApp::shows("Got it")) HeadlessApp::tap("Got it");
    player.waitUntil([] { return !HeadlessApp::shows("level-name-bg"); });

    std::vector<Pointsman> crew;
    for (const PointLever* lever : HeadlessApp::findAll<PointLever>()) crew.push_back({lever});
    const auto workUntilPassed = [&](int cars) {
        player.waitUntil([&] {
            for (Pointsman& pointsman : crew) pointsman.watch();
            // The last lever found sets the pace. Its count runs on between calls, so the later
            // call for 5 waits for four cars more.
            return crew.back().carsPassed == cars;
        });
    };
    workUntilPassed(1);
    player.reach(Moment::task);
    workUntilPassed(CARS_DOWN_THE_HILL);
    player.reach(Moment::exit);
}

void clearSiding(Player& player) {
    const auto& siding = dynamic_cast<const StandingCars&>(HeadlessApp::get("siding"));
    for (std::size_t index = 0; index < siding.numChildren(); ++index) {
        player.tapRepeatedly(siding.car(index), TAPS_PER_CAR);
        // With 5 cars this is index 2, so the task is reported after the third.
        if (index == siding.numChildren() / 2) player.reach(Moment::task);
    }
    player.makeStop({.reference = Reference::rear});
    player.driveOut();
}

}  // namespace quorvel
