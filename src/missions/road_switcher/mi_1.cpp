/*
 * Runs an inspection in which the player taps the stopped locomotive through a list of checks. The
 * stop starts the first check and the tap listener, and from then on `_tapCount` alone tells which
 * check is on and when it is done. Each finished check pays, and the last one ends the task.
 */
#include "level/passing_train.h"
#include "missions/pattern/stage_hints.h"
#include "missions/road_switcher/towns.h"
#include "missions/road_switcher/workshop_chains.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr auto CHECKS =
    std::to_array<std::string_view>({"REFUEL", "OIL CHECK", "LIGHTS", "WINDOWS", "WHEELS"});
constexpr std::size_t TAPS_PER_CHECK = 10;
constexpr std::array PASSING_TRAIN_DELAYS{5.0, 30.0};

// Each tap lifts the check's name and fades it a little.
constexpr double NUDGE_HEIGHT = 5;
constexpr double NUDGE_SECONDS = 0.2;

}  // namespace

void MI_1::init() {
    MissionStage::init();
    layTracks({0, 1, 2, 3});
    layDepot(world);
    enterOn(Piece::right_track_3, Direction::forward, {.throttle = 50});
    stopAt({.line = Piece::left_track_1, .isWide = true}, [this] { beginInspection(); });
    leaveBy({}, ChainEnd{.chain = APP_STATE_LEVEL_MI_1, .secondsHome = 40});
    start();
    popups.showLevelName("Mechanical inspection");
    for (const double delay : PASSING_TRAIN_DELAYS)
        MAIN_JUGGLER().delayCall(*this, delay, [this] { showOtherTrainInAction(world); });
}

void MI_1::beginInspection() {
    // The caption has to exist before taps are listened for, because a tap fades and moves
    // `_status`.
    showCheck(0);
    train()->onTap([this] { onTrainTap(); });
    _hand = world.objectsAboveContainer.add<TapHint>(train()->view.screenBounds().center(), "", FLICKING);
}

void MI_1::showCheck(std::size_t index) {
    _status.dispose();
    // An index one past the last check means that all are done, so the listener goes and no
    // caption is left.
    if (index < CHECKS.size()) {
        _status = addCaption<LocomotiveCaption>(iconsContainer, *train(), CHECKS.at(index));
    } else {
        train()->removeTouchListeners();
        finishTask();
    }
}

void MI_1::onTrainTap() {
    playSound("pop_02e");
    _hand.dispose();
    // Tap 10 gives 10 / 10 and shows check 1, while tap 50 gives 5, which is past the end.
    // Returning here keeps the code below from touching the caption after it has been removed.
    if (++_tapCount % TAPS_PER_CHECK == 0) {
        payOverLocomotive(earnings().getTapValue());
        playSound("reveal_bright_01");
        return showCheck(_tapCount / TAPS_PER_CHECK);
    }
    // Nine taps bring the alpha from 1 down to 0.1, and the tenth replaces the caption.
    _status->alpha -= 1.0 / TAPS_PER_CHECK;
    MAIN_JUGGLER().tween(*_status, NUDGE_SECONDS).moveBy({0, -scaleValue(NUDGE_HEIGHT)});
}

}  // namespace quorvel
