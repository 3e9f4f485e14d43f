/*
 * Sets up the three stages of a passenger run: fetching the cars, leaving a station on time, and
 * unloading. The middle stage carries the logic: stopping fixes a due time and the train's
 * position, a caption announces the time and then settles under the clock, and the timer tick
 * watches for the first movement and judges it. Until the caption has faded the controls are not
 * given back.
 */
#include "missions/road_switcher/passenger_chain.h"

#include "engine/core/wall_clock.h"
#include "missions/road_switcher/locomotive_caption.h"
#include "missions/road_switcher/towns.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

// All three stages use this count, so the cars fetched, carried and unloaded agree.
constexpr int CARS = 5;
constexpr StopLine PLATFORM_STOP{.line = Piece::left_track_2};

constexpr double DEPARTURE_TOLERANCE_MS = 5 * MS_PER_SECOND;
constexpr int MISSED_DEPARTURE_LOSS = 1000;
constexpr double ANNOUNCEMENT_LIFT = 50;
constexpr double ANNOUNCEMENT_SECONDS = 4;
constexpr double ANNOUNCEMENT_BELOW_BOARD = 20;
constexpr double WAITING_CLICKER_SECONDS = 60;

/// The next whole minute but one, keeping the fraction of the second.
double departureAfter(double stopMs) {
    // A stop at 10:03:42.5 gives 10:05:00.5. Keeping the fraction makes the wait a whole number of
    // seconds, here 78, and it lies between 61 and 120 whatever the second of the stop.
    return (std::floor(stopMs / MS_PER_MINUTE) + 2) * MS_PER_MINUTE + std::fmod(stopMs, MS_PER_SECOND);
}

}  // namespace

void RS_1::init() {
    MissionStage::init();
    isSpecialLevel = true;
    layTracks({0, 1});
    layCity(world);
    auto& cars = standCars({.look = lookOf(SUPER_LINER), .count = CARS, .lift = 80, .spacing = {-151, 86}});
    enterOn(Piece::left_track_3, Direction::backward);
    auto& coupling = awaitCoupling(
        cars, {.contactOffset = -3, .switchHidden = SwitchHidden::atApproach, .resetsLever = true},
        [this] { finishTask(); });
    stopAt({.line = Piece::right_track_1,
            .offset = {-135, 94},
            .reference = Reference::rear,
            .paidAt = PaidAt::reference},
           [&coupling] { coupling.begin(); });
    leaveBy({}, APP_STATE_LEVEL_RS_2);
    start();
    popups.showLevelName("Passenger squad");
    tapClicker.turnOn();
}

void RS_2::init() {
    MissionStage::init();
    layTracks({0, 1});
    layStation(world, Station::newYork);
    _board = iconsContainer.add<ClockBoard>();
    const ATrain& express =
        enterOn(Piece::right_track_3, Direction::forward, {.cars = Carriages(CARS, SUPER_LINER)});
    stopAt(PLATFORM_STOP, [this] { announceDeparture(); });
    leaveBy(
        {.beyond = express.container.width()},
        JourneyHandOver{
            .seconds = 100, .destination = "New Jersey, Newark Penn Station", .next = APP_STATE_LEVEL_RS_3});
    start();
    popups.showLevelName("New York Railway Station");
}

void RS_2::onTimerTick() {
    MissionStage::onTimerTick();
    _board->showTime(nowMs());
    // Any change of x counts as departure. The exchange empties `_departure` before the judgement,
    // so a train that goes on moving is judged once and not on every tick.
    if (_departure && train()->x != _departure->standingX)
        judgeDeparture(std::exchange(_departure, std::nullopt)->timeMs);
}

void RS_2::announceDeparture() {
    _departure = Departure{.timeMs = departureAfter(nowMs()), .standingX = train()->x};
    auto& announcement = iconsContainer.add<LocomotiveCaption>(
        *train(), "The ZID-738 train departs at " + timeOfDay(_departure->timeMs));
    // Replaces the height that the caption's constructor chose, so it has to come before the
    // float, which starts from the caption's current place.
    announcement.y = train()->y - scaleValue(ANNOUNCEMENT_LIFT);
    cash.keepClearOf(announcement);
    // The caption is not removed when it has faded out. The same object goes on to showTimer(),
    // which makes it visible again under the board.
    announcement.floatAway(ANNOUNCEMENT_SECONDS).ease(Ease::in).onComplete([this, &announcement] {
        showTimer(announcement);
    });
}

void RS_2::showTimer(TextField& announcement) {
    _board->slideIn();
    announcement.alpha = 1;
    announcement.alignCenterX(screenCenter().x);
    // The board's height is used as the y of its lower edge, which puts the caption just beneath
    // it once it has slid in.
    announcement.y = _board->height() + scaleValue(ANNOUNCEMENT_BELOW_BOARD);
    tapClicker.turnOn(WAITING_CLICKER_SECONDS);
    returnControls();
    showArrow({});
}

void RS_2::judgeDeparture(double dueMs) {
    // Early and late count alike, and a difference of exactly five seconds already fails. A
    // failure returns before the pay and before the task is finished.
    if (std::abs(nowMs() - dueMs) >= DEPARTURE_TOLERANCE_MS) return failed(MISSED_DEPARTURE_LOSS);
    payOverLocomotive(earnings().getSingleActionValue());
    finishTask();
}

void RS_3::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layStation(world, Station::newark);
    enterOn(Piece::right_track_3, Direction::forward, {.cars = Carriages(CARS, SUPER_LINER)});
    unloadAt(PLATFORM_STOP, CARS, [this] { finishTask(); });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_RS_1, .secondsHome = 150});
    start();
    popups.showLevelName("Newark Penn Station");
}

}  // namespace quorvel
