/*
 * Drives a chain of stages until the yard is back on show. playStage looks up a routine for the
 * current state, and the routine calls back into the steps here, which report moments and book
 * deeds as they go. A DriverError on the way gets the state put in front of its message.
 */
#include "driver/player/player.h"

#include "driver/player/routines.h"

namespace quorvel {
namespace {

constexpr std::size_t LONGEST_CHAIN = 8;
constexpr int TAPS_PER_CAR = 10;
constexpr double LONGEST_RUN_INTO_CARS = 60;

}  // namespace

std::vector<AppState> Player::playChain(const std::string& locomotiveId) {
    depart(locomotiveId);
    return playToYard();
}

std::vector<AppState> Player::playToYard() {
    std::vector<AppState> played;
    while (app.state() != APP_STATE_RAILYARD) {
        // Checked before playing, so eight stages may pass and a ninth throws.
        if (played.size() == LONGEST_CHAIN) throw DriverError("the chain does not lead back to the yard");
        played.push_back(app.state());
        playStage();
        if (afterStage) afterStage(played.back());
    }
    return played;
}

void Player::playStage() {
    const AppState state = app.state();
    deeds = {};
    try {
        const Routine routine = routineFor(state);
        // Held across the routine to tell whether the level has outlived it. A routine may already
        // have seen the end, and then there is nothing to wait for.
        const Ref<ALevel> stage = level();
        reach(Moment::start);
        routine(*this);
        if (stage) waitForLevelEnd();
    } catch (const DriverError& error) {
        throw DriverError(fmt::format("{}: {}", toText(state), error.what()));
    }
}

void Player::reach(Moment moment) {
    if (onMoment) onMoment(app.state(), moment);
}

void Player::makeStop(const Sighting& sighting) {
    if (crashesIn == app.state()) crashAndReplay();
    stopAtLine(stops, sighting);
    // The second try leaves `stops` as it is, so a missed stop that was made good counts among the
    // perfect ones.
    if (stops == Stop::missed) stopAtLine(Stop::perfect, sighting);
    ++(stops == Stop::plain ? deeds.plainStops : deeds.perfectStops);
    reach(Moment::task);
}

void Player::crashAndReplay() {
    // Cleared first, so that later stops in the replayed stage go on without another crash.
    crashesIn.reset();
    // The train rolls in towards the cars by itself.
    app.runUntil([this] { return level().isFailed(); }, LONGEST_RUN_INTO_CARS);
    ++deeds.crashes;
    HeadlessApp::tap("Replay");
}

void Player::unloadCar() {
    const Ref<DisplayObject> car = train().container.firstCarriage();
    if (!car) throw DriverError("there is no car to unload");
    tapRepeatedly(*car, TAPS_PER_CAR);
    waitUntil([&] { return !car; }, 1);
}

void Player::unloadCars() {
    while (!arrow()) unloadCar();
}

void Player::followArrow() {
    waitUntil([this] { return arrow().has_value(); });
    drive(*arrow());
}

void Player::driveOut() {
    followArrow();
    reach(Moment::exit);
    waitForLevelEnd();
}

}  // namespace quorvel
