/*
 * Gathers three cuts of cars in BS_1 and unloads the same squad in BS_2. For each cut, fetchCut()
 * sets up the coupling and the red line, a good stop begins the coupling, and onCutCoupled()
 * counts it and sends the train back out to the right. advanceTime() watches for the train to pass
 * the exit, then stepUp() shifts it to the next track and calls fetchCut() again. The third cut
 * finishes the task instead.
 */
#include "missions/road_switcher/big_squad_chain.h"

#include "missions/pattern/scenery.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

/// By track.
constexpr std::array<CarriageKind, BS_1::CUTS> CUT_KINDS{CARRIAGE_CARGO_1, CARRIAGE_CARGO_5,
                                                         CARRIAGE_CARGO_3};
// CUT_LENGTH rests on this number, 10 * 110 - 9 * 12 = 992, so the two must change together.
constexpr int CARS_PER_CUT = 10;
/// Ten cars of 110 points that overlap by 12.
constexpr double CUT_LENGTH = 992;

constexpr double CLICKER_SECONDS = 120;
constexpr double RETURN_DELAY = 2;
constexpr int RETURN_THROTTLE = 50;
constexpr double SEA_LIFT = 200;

// BS_1 hands this list over and BS_2 enters with it, which keeps the train the same in both: ten
// cars of each kind, in the order of the tracks.
Carriages wholeSquad() {
    Carriages cars;
    for (const CarriageKind kind : CUT_KINDS) cars.insert(cars.end(), CARS_PER_CUT, kind);
    return cars;
}

Exit wayOutWith(int cuts) {
    // The exit moves out with the train's length, 992 points for one cut and 1984 for two, so that
    // the coupled cars are counted in as well.
    return {.way = Direction::backward, .beyond = scaleValue(CUT_LENGTH * cuts)};
}

}  // namespace

void BS_1::init() {
    MissionStage::init();
    layTracks({0, 1, 2});
    layCountryside(world, Farm::atTopOrBottom);
    // The farthest first, so that the nearer cover it.
    for (int row = CUTS - 1; row >= 0; --row) {
        _cuts.at(row) = &standCars({.look = lookOf(CUT_KINDS.at(row)),
                                    .count = CARS_PER_CUT,
                                    .from = Piece::left_track_1,
                                    .row = row,
                                    .runs = Direction::forward});
    }
    enterOn(Piece::right_track_3, Direction::forward);
    fetchCut();
    leaveBy(wayOutWith(CUTS), JourneyHandOver{.seconds = 150,
                                              .destination = "Georgia, Port of Atlanta",
                                              .next = APP_STATE_LEVEL_BS_2,
                                              .cars = wholeSquad()});
    start();
    popups.showLevelName("Shunting The big squad");
    tapClicker.turnOn(CLICKER_SECONDS);
}

void BS_1::advanceTime(double seconds) {
    // True only between a coupling and the step that follows it. After the first cut 1 > 0 holds;
    // stepUp() raises the track to 1 and the test fails, so each cut causes one step. After the
    // last cut there is no further track to step to.
    const bool needsNextTrack = _cutsCoupled > _currentTrack && _cutsCoupled < CUTS;
    if (needsNextTrack && hasPassed(wayOutWith(_cutsCoupled))) stepUp();
    MissionStage::advanceTime(seconds);
}

void BS_1::fetchCut() {
    const bool isFirst = _currentTrack == 0;
    auto& coupling = awaitCoupling(*_cuts.at(_currentTrack),
                                   {.direction = Direction::forward,
                                    .contactOffset = -10,
                                    .crashOffset = 0,
                                    .isWholeTrain = !isFirst,
                                    .couplingSeconds = 1.2,
                                    .sound = "metal lever movement 12",
                                    .resetsLever = true},
                                   [this] { onCutCoupled(); });
    coupling.onContact = [this] { hideArrow(); };
    // On the second track 992 points of cars go ahead of the locomotive and on the third 1984, so
    // the line measures the foremost car.
    stopAt({.row = _currentTrack,
            .pushed = CUT_LENGTH * _cutsCoupled,
            .isWide = isFirst,
            .paidAt = PaidAt::screenCenter},
           [&coupling] { coupling.begin(); });
}

void BS_1::onCutCoupled() {
    if (++_cutsCoupled == CUTS) return finishTask();
    // The red line hid the throttle at the good stop, and the player needs it to back out.
    returnControls();
    showArrow(wayOutWith(_cutsCoupled));
}

void BS_1::stepUp() {
    cash.giveCash(earnings().getSingleActionValue(), screenCenter());
    // A glide that is under way would pull the train back onto the old track.
    train()->motion.abandonGlide();
    // Moves by the distance between the two tracks, which keeps the train's height above its
    // rails. It reads the old track, so it comes before the increment; fetchCut() needs the new
    // one and comes after.
    train()->y += world.tracks.layer(_currentTrack + 1).y - world.tracks.layer(_currentTrack).y;
    ++_currentTrack;
    controls.setThrottle(0);
    train()->toBrake();
    MAIN_JUGGLER().delayCall(*this, RETURN_DELAY, [this] { moveBack(); });
    fetchCut();
    showArrow({});
}

void BS_1::moveBack() {
    controls.setDirectionSelector(Direction::forward);
    // The player may have shut the engine off during the delay; the train then stays where it is,
    // with only the selector turned.
    if (train()->isEngineOFF()) return;
    controls.setThrottle(RETURN_THROTTLE);
    train()->forceStart(RETURN_THROTTLE, Direction::forward);
}

void BS_2::init() {
    MissionStage::init();
    layTracks({0});
    layPort(world, SEA_LIFT);
    enterOn(Piece::right_track_3, Direction::forward, {.cars = wholeSquad()});
    // The load is counted here, so the train must already have entered with its cars.
    unloadAt({.line = Piece::left_track_1, .keepsControls = true}, train()->container.loadCount(), [this] {
        playSound("reveal_bright_01");
        finishTask();
    });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_BS_1, .secondsHome = 150});
    start();
    popups.showLevelName("Port of Atlanta");
}

}  // namespace quorvel
