/*
 * Runs a stage in which the player steers a crane to the stopped locomotive and taps a charger
 * into place. The stop leads to a caption and, after a delay, to the crane's buttons;
 * advanceTime() then polls the crane until its hook is over the locomotive. From there taps drive
 * the work, and the last one sends the crane away and starts the closing caption, whose end pays
 * and finishes the task.
 */
#include "missions/road_switcher/towns.h"
#include "missions/road_switcher/workshop_chains.h"
#include "widgets/counters.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr StopLine::FixedPay STOP_PAY{.perfect = 200, .plain = 80};
constexpr int FITTING_PAY = 500;
constexpr int TAPS_TO_FIT = 40;

constexpr int CRANE_ROW = 3;
constexpr double CRANE_LIFT = 45;
/// How much of its jib may reach beyond the screen's top.
constexpr double CRANE_OVERHANG = 45;
/// From the crane's top left corner.
constexpr Point HILITE_OFFSET{-165, -20};

constexpr double CONTROLLER_DELAY = 2;
constexpr double CAPTION_SECONDS = 3;
constexpr double PULLEY_DELAY = 0.4;

/// On a low screen it waits further down its track, to be in sight and clear of the counters.
Point cranePlace(const TrackRows& tracks, Size size) {
    const Point usual =
        tracks.piece(Piece::right_track_1, CRANE_ROW).topLeft() - Point{0, scaleValue(CRANE_LIFT)};
    // The top strip of the jib is left out of the box that has to come into sight. At a scale of
    // 1, a crane 300 high needs only its lower 255 points visible.
    const double overhang = scaleValue(CRANE_OVERHANG);
    return usual +
           downTrackIntoSight(Rect::at(usual + Point{0, overhang}, {size.width, size.height - overhang}));
}

}  // namespace

void TCE_1_ver_2::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layWorkshop(world);
    _crane = world.on_tracks_behind_train.add<Crane>();
    _crane->setPosition(cranePlace(world.tracks, _crane->bounds().size()));
    enterOn(Piece::right_track_3, Direction::forward, {.throttle = 50});
    stopAt({.line = Piece::left_track_1, .isWide = true, .fixedPay = STOP_PAY}, [this] {
        announce("Install TURBO CHARGER");
        MAIN_JUGGLER().delayCall(*this, CONTROLLER_DELAY, [this] { showTurboChargerController(); });
    });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_TCE_1, .secondsHome = 50});
    start();
    popups.showLevelName("Turbo charging diesel engines");
}

void TCE_1_ver_2::advanceTime(double seconds) {
    // `_craneButtons` doubles as the sign that the crane is being driven. onChargerArrived()
    // disposes of it, so the arrival is handled once.
    if (_craneButtons && _crane->reaches(train()->view.screenBounds())) onChargerArrived();
    MissionStage::advanceTime(seconds);
}

Tween& TCE_1_ver_2::announce(std::string_view message) {
    // One caption shows at a time, so the old one goes first. The float's tween is returned so
    // that a caller can act when the new caption has faded.
    _status.dispose();
    _status = addCaption<LocomotiveCaption>(iconsContainer, *train(), message);
    return _status->floatAway(CAPTION_SECONDS, {_crane->screenBounds(), counters().drawnBounds()});
}

void TCE_1_ver_2::showTurboChargerController() {
    train()->engineOFF();
    train()->isWarmup = false;
    controls.hide();
    playClick();
    _craneButtons = iconsContainer.add<CraneButtons>(*_crane, [this] { hideHilite(); });
    showHilite(world.objectsAboveContainer, _crane->position() + scaleValue(HILITE_OFFSET));
}

void TCE_1_ver_2::onChargerArrived() {
    _craneButtons.dispose();
    // The crane runs while an arrow is held, so it is stopped here without waiting for the finger
    // to lift.
    _crane->halt();
    _crane->showCharger();
    playSound("reveal_bright_01");
    announce("TAP TO INSTALL");
    train()->onTap([this] { onLocomotiveTap(); });
}

void TCE_1_ver_2::onLocomotiveTap() {
    _hopper.hop(train()->view);
    playSound("pop_02e");
    // The tap count is the depth itself: the first tap lowers the charger to one point, the last
    // to 40.
    _crane->lowerCharger(++_tapCount);
    if (_tapCount == TAPS_TO_FIT) afterInstall();
}

void TCE_1_ver_2::afterInstall() {
    // With the listener gone no further tap can lower the charger while the crane is leaving.
    train()->removeTouchListeners();
    _crane->leave();
    playSound("reveal_bright_01");
    MAIN_JUGGLER().delayCall(*this, PULLEY_DELAY, [] { playSound("pulley slide track fast 01"); });
    // Payment and the end of the task wait for the caption's three seconds, so the stage does not
    // finish over it.
    announce("+3000 Horsepower").onComplete([this] {
        payOverLocomotive(FITTING_PAY);
        finishTask();
    });
}

}  // namespace quorvel
