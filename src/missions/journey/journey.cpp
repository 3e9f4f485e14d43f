/*
 * `init` builds the scene and `start` sets it going. From then on the tween that fills the
 * progress line is the journey's clock: its completion begins the ending, which after a delay
 * opens the next state. The timer tick only feeds trees and coins into the scenery.
 */
#include "missions/journey/journey.h"

#include "engine/core/random.h"
#include "missions/pattern/scenery.h"
#include "model/navigator.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr Size LINE{400, 5};
constexpr double CASING_WIDTH = 2;
constexpr double LINE_TOP = 50;
constexpr double DESTINATION_GAP = 30;

constexpr double UPPER_COIN_CHANCE = 0.5;
constexpr int LAST_SECONDS_WITHOUT_COINS = 3;

constexpr double SLIDE_SECONDS = 7;
constexpr double ENDING_SECONDS = 4;

}  // namespace

void Journey::init() {
    ALevel::init();
    world.tracks.addRailwayTrack(0);
    layGrass(world, _look.grassAlpha);
    layoutTrain().setPosition(world.tracks.standingPoint(Piece::middle_track));
    controls.hideThrottle();
    controls.hideEngineSwitch();
    addProgressLine();
}

void Journey::start() {
    ALevel::start();
    arriveIn(model().tripTime);
    train()->engineIdle();
    train()->tripIdle();
    // The trees keep clear of laid track only, so `init` must have added the row before this.
    scenery.start();
}

void Journey::onTimerTick() {
    ALevel::onTimerTick();
    scenery.sendTreeWave();
    if (areCoinsComing() && rng().chance(UPPER_COIN_CHANCE)) scenery.sendCoinAboveTrack();
}

bool Journey::areCoinsComing() const {
    // On a trip of 30 seconds the last coin can set out at second 26, with 4 left.
    return secondsLeft() > LAST_SECONDS_WITHOUT_COINS;
}

void Journey::addProgressLine() {
    auto& progress = iconsContainer.add<Sprite>();
    progress.touchable = false;
    // The coin layer was made with the object and is already in this container, so without this
    // the line would cover the coins.
    iconsContainer.sendToBack(progress);

    const Size size = scaledSize(LINE.width, LINE.height);
    const Rect line = Rect::at({(screenWidth() - size.width) / 2, scaleValue(LINE_TOP)}, size);
    // A pale casing, or the green that fills the line would be lost among the trees.
    const Rect casing = line.grown(scaleValue(CASING_WIDTH));
    progress.add<Quad>(casing.size(), WHITE, 0.8).setPosition(casing.topLeft());
    _currentLine = progress.add<Quad>(size, _look.barColor, _look.barAlpha);
    _currentLine->setPosition(line.topLeft());
    // Empty at first; scaling stretches it rightwards from its left edge.
    _currentLine->scaleX = 0;

    auto& destination =
        progress.add<TextField>("Destination: " + model().tripDestinationName, outlinedText(18));
    destination.alignCenterX(screenCenter().x);
    destination.y = line.y + scaleValue(DESTINATION_GAP);
}

void Journey::arriveIn(double seconds) {
    MAIN_JUGGLER()
        .add(_fill.reset(*_currentLine, seconds))
        .to(_currentLine->scaleX, 1)
        .fadeTo(1)
        .onComplete([this] { initializeLevelComplete(); });
}

void Journey::initializeLevelComplete() {
    ALevel::initializeLevelComplete();
    // Tweens still rocking the train would work against the slide.
    MAIN_JUGGLER().removeTweens(*train());
    MAIN_JUGGLER()
        .tween(*train(), SLIDE_SECONDS)
        .moveBy(TrackDiagonal::longRun(Direction::forward))
        .ease(Ease::in);
    // Shorter than the slide of 7 seconds, so the level ends while the train is still moving.
    MAIN_JUGGLER().delayCall(*this, ENDING_SECONDS, [this] { levelComplete(); });
    playSound("reveal_bright_01");
}

void Journey::levelComplete() {
    ALevel::levelComplete();
    game().setState(model().cache_trip_destination);
}

}  // namespace quorvel
