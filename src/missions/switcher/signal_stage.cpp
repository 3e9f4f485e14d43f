/*
 * Holds a train at a semaphore until a chain of timed calls turns the light green. The red
 * close-up comes on a timer after the start, while yellow is timed from the moment the train
 * stops. Between the stop and green the tap clicker is on and the engine switch is hidden. Green
 * turns the clicker off and finishes the task, which is what the exit to the next stage waits for.
 */
#include "missions/switcher/signal_stage.h"

#include "missions/pattern/scenery.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

/// From the top left corner of `left_track_1`.
constexpr Point SEMAPHORE_PLACE{200, -30};
/// Of the close-up's bottom right corner, from the semaphore.
constexpr Point LIGHT_PLACE{27, -40};

constexpr double RED_DELAY = 4;
// Counted from the stop: yellow after 10 seconds, green after 11, and the close-up goes after 13.
constexpr double WAITING_SECONDS = 10;
constexpr double YELLOW_SECONDS = 1;
constexpr double GREEN_SECONDS = 2;
constexpr double HINT_SECONDS = 20;

constexpr double HINT_WIDTH = 350;
/// Of its top, above the screen's middle.
constexpr double HINT_LIFT = 150;

}  // namespace

void SignalStage::init() {
    MissionStage::init();
    layTracks({0, 1});
    // Kept as a member because each close-up is placed from it later.
    _semaphore = world.tracks.piece(Piece::left_track_1).topLeft() + scaleValue(SEMAPHORE_PLACE);
    auto& semaphore = world.objectsAboveContainer.add<Picture>("semaphore", Height{90});
    semaphore.setPosition(_semaphore);
    // The semaphore is placed first, so that its bounds can be given to the scenery as ground to
    // leave free.
    layCountryside(world, Farm::atTop, {semaphore.bounds()});
    enterOn(Piece::right_track_1, Direction::forward);
    stopAt({.isPerfectAtEdge = true}, [this] { waitForGreen(); });
    leaveBy({}, _story.next);

    start();
    popups.showLevelName(_story.title);
    MAIN_JUGGLER().delayCall(*this, RED_DELAY, [this] { showLight("semaphore-close-up-red"); });
}

void SignalStage::waitForGreen() {
    if (_story.explainsTheWait) explainTheWait();
    tapClicker.turnOn();
    controls.hideEngineSwitch();
    MAIN_JUGGLER().delayCall(*this, WAITING_SECONDS, [this] { changeLightToYellow(); });
}

void SignalStage::explainTheWait() {
    auto& hint = popups.add<TextField>("While waiting for green light, you can tap the screen to make money.",
                                       outlinedText(18), scaledSize(HINT_WIDTH, 0));
    hint.alignCenterX(screenCenter().x);
    hint.y = screenCenter().y - scaleValue(HINT_LIFT);
    // On a low screen it would begin on top of the light.
    if (_light && hint.y > _light->bounds().y) hint.x = _light->bounds().right();
    cash.keepClearOf(hint);
    // The hint starts above the middle and travels a whole screen height, so it has left the
    // screen by the time it is disposed of.
    MAIN_JUGGLER().tween(hint, HINT_SECONDS).moveBy({0, -screenHeight()}).thenDispose();
}

void SignalStage::showLight(std::string_view picture) {
    // The old close-up goes first, so two colours are never on screen together.
    _light.dispose();
    _light = world.objectsAboveContainer.add<Picture>(picture, 150);
    // With the pivot in the bottom right corner, the position below sets that corner, whatever the
    // picture's height.
    _light->alignPivot({1, 1});
    _light->setPosition(_semaphore + scaleValue(LIGHT_PLACE));
}

void SignalStage::changeLightToYellow() {
    showLight("semaphore-close-up-yellow");
    playSound("pop_02e");
    MAIN_JUGGLER().delayCall(*this, YELLOW_SECONDS, [this] { changeLightToGreen(); });
}

void SignalStage::changeLightToGreen() {
    showLight("semaphore-close-up-green");
    playSound("pop_02e");
    tapClicker.turnOff();
    // The task ends as soon as the light is green; only the picture lingers.
    finishTask();
    MAIN_JUGGLER().delayCall(*this, GREEN_SECONDS, [this] { _light.dispose(); });
}

}  // namespace quorvel
