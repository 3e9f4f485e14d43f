#include "missions/pattern/mission_stage.h"

#include "engine/core/random.h"
#include "level/passing_train.h"
#include "missions/pattern/stage_hints.h"
#include "model/navigator.h"
#include "model/shared_object_model.h"
#include "widgets/counters.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double LEFT_EXIT_LINE = 100;
constexpr double RED_LINE_HINT_DELAY = 4;
/// From the locomotive's rear to its first car.
constexpr double UNLOADING_HINT_GAP = 10;
constexpr double PAYMENT_LIFT = 50;

/// A point of the rails under the train, on the screen: the middle of the row along whose standing line the
/// train lies.
std::optional<Point> trackUnder(const ATrain& train, const TrackRows& tracks) {
    const Point origin = train.localToGlobal({0, 0});
    std::optional<Point> rails;
    double nearest = 0;
    for (int row = 0; row < TrackRows::ROWS; ++row) {
        if (!tracks.isLaid(row)) continue;
        const Point middle = tracks.localToGlobal(tracks.standingPoint(Piece::middle_track, row));
        const Point next = tracks.localToGlobal(tracks.standingPoint(Piece::right_track_1, row));
        const double off =
            origin.y - (middle.y + (next.y - middle.y) / (next.x - middle.x) * (origin.x - middle.x));
        if (rails && std::abs(off) >= nearest) continue;
        nearest = std::abs(off);
        rails = tracks.localToGlobal(tracks.piece(Piece::middle_track, row).center());
    }
    return rails;
}

/// What the arrows keep clear of. The horn moves up into the switch's place when the switch is hidden, so the
/// two boxes cover both of its places.
std::vector<Rect> controlBoxes(const ALevel& level) {
    const DrivingControls& controls = level.controls;
    return {controls.turnONbutton.screenBounds(),   controls.whistle.screenBounds(),
            controls.panel.controlsBounds(),        level.menu.mainMenuButton().screenBounds(),
            level.menu.muteButton().screenBounds(), counters().drawnBounds()};
}

/// The boxes of the pictures on show in a layer, such as a train's units and cars.
std::vector<Rect> pictureBoxes(const Sprite& layer) {
    std::vector<Rect> boxes;
    layer.forEachDescendant([&](const DisplayObject& part) {
        if (dynamic_cast<const Picture*>(&part) && part.isOnShow()) boxes.push_back(part.screenBounds());
    });
    return boxes;
}

// On a wide screen the tracks rise to the top edge before they leave it on the right, and the counters sit in
// that corner. Returns how many steps down the track a box has to go to be on screen, below or left of them.
double stepsIntoSight(Rect box) {
    const Point step = TrackDiagonal::step(Direction::forward);
    double steps = std::max({0.0, -box.y / step.y, (screenWidth() - box.right()) / step.x});
    box = box.moved(step * steps);
    const Rect headsUp = counters().drawnBounds();
    if (box.intersects(headsUp))
        steps += std::min((headsUp.bottom() - box.y) / step.y, (headsUp.x - box.right()) / step.x);
    return steps;
}

/// What stands on the tracks: cars, other trains and stop lines.
std::vector<Rect> standingBoxes(const World& world) {
    std::vector<Rect> boxes;
    for (const Sprite* layer :
         {&world.on_tracks_behind_train, &world.trainContainer, &world.on_tracks_after_train}) {
        std::ranges::copy(pictureBoxes(*layer), std::back_inserter(boxes));
    }
    return boxes;
}

}  // namespace

Point downTrackIntoSight(const Rect& box) {
    return TrackDiagonal::step(Direction::forward) * stepsIntoSight(box);
}

void MissionStage::advanceTime(double /*seconds*/) {
    if (_isTaskDone && !isLevelComplete() && hasPassed(_exit)) initializeLevelComplete();
}

void MissionStage::layTracks(std::initializer_list<int> rows) {
    for (const int row : rows) world.tracks.addRailwayTrack(row);
}

StandingCars& MissionStage::standCars(const CarRow& row) {
    Sprite& layer =
        row.runs == Direction::backward ? world.on_tracks_behind_train : world.on_tracks_after_train;
    return layer.add<StandingCars>(world.tracks, row);
}

ATrain& MissionStage::park(const LocomotiveModel& locomotive, Piece piece, int row, Sprite& layer) {
    auto& parked = layer.add<ATrain>(locomotive);
    parked.setPosition(world.tracks.standingPoint(piece, row));
    parked.touchable = false;
    return parked;
}

ATrain& MissionStage::parkSecondUnit(Piece piece) {
    return park(train()->locomotive, piece, 0, world.objectsAboveContainer);
}

ATrain& MissionStage::enterOn(Piece piece, Direction direction, const Entrance& entrance) {
    _entryDirection = direction;
    _entrance = entrance;
    model().isAdditionalTrain = entrance.isDoubleHeaded;
    if (entrance.cars) model().currentCarriages = *entrance.cars;
    ATrain& driven = layoutTrain();
    driven.setPosition(world.tracks.standingPoint(piece));
    return driven;
}

void MissionStage::start() {
    ALevel::start();
    if (train() && !_entrance.waits) rollIn();
}

void MissionStage::rollIn() {
    const int throttle = _entrance.throttle.value_or(model().cache_loco_throttle);
    train()->engineIdle();
    train()->forceStart(throttle, _entryDirection);
    controls.setThrottle(throttle);
    if (_entryDirection == Direction::backward) controls.setDirectionSelector(_entryDirection);
}

void MissionStage::expectPassingTrain(double chance) {
    if (!rng().chance(chance)) return;
    MAIN_JUGGLER().delayCall(*this, rng().real(4, 10), [this] { showOtherTrainInAction(world); });
}

void MissionStage::explainRedLineOnce(Flag flag, std::string_view figure, double arrowWidth) {
    if (SharedObjectModel::is_set(flag)) return;
    MAIN_JUGGLER().delayCall(*_redLine, RED_LINE_HINT_DELAY, [=, this] {
        SharedObjectModel::set_flag(flag);
        addCaption<RedLineHint>(world.objectsAboveContainer, _redLine->bounds(), figure, arrowWidth);
    });
}

void MissionStage::stopAt(const StopLine& line, std::function<void()> onGoodStop) {
    _redLine.dispose();
    // Under the tracks, their ballast would hide most of it.
    Sprite& layer = world.on_tracks_behind_train;
    _redLine = layer.add<RedLineStop>(*this, line, std::move(onGoodStop));
    layer.sendToBack(*_redLine);
}

void MissionStage::onTrainStop() {
    if (_redLine) _redLine->onTrainStop();
}

void MissionStage::unloadCars(int count, std::function<void()> onUnloaded) {
    _carsToUnload = std::min(count, train()->container.loadCount());
    if (_carsToUnload <= 0) return onUnloaded();
    _onUnloaded = std::move(onUnloaded);
    train()->initUnloadCarriage(cash);

    if (std::exchange(_hasExplainedUnloading, true)) return;
    // A long locomotive's rear, and so its first car, lies well above the train's origin.
    const Rect locomotive = train()->view.screenBounds();
    const Point overCar{locomotive.right() + scaleValue(UNLOADING_HINT_GAP), locomotive.y};
    _unloadingHint = addCaption<TapHint>(world.objectsAboveContainer, overCar, "Tap to unload the cargo");
}

void MissionStage::unloadAt(const StopLine& line, int count, std::function<void()> onUnloaded) {
    stopAt(line, [this, count, onUnloaded = std::move(onUnloaded)]() mutable {
        unloadCars(count, std::move(onUnloaded));
    });
    keepCarInSight();
}

// The highest a car can stand is where the train stops at the far end of the window.
void MissionStage::keepCarInSight() {
    const DisplayObject* car = train()->container.firstCarriage();
    if (!car) return;
    const Point step = TrackDiagonal::step(Direction::forward);
    const double farthestStop = _redLine->x + _redLine->window() - _redLine->referenceX();
    const double stepsOn = stepsIntoSight(car->screenBounds().moved(step * (farthestStop / step.x)));
    _redLine->setPosition(_redLine->position() + step * stepsOn);
}

void MissionStage::keepInSight(StandingCars& cars) {
    double stepsOn = 0;
    for (const auto& car : cars.children()) stepsOn = std::max(stepsOn, stepsIntoSight(car->screenBounds()));
    cars.setPosition(cars.position() + TrackDiagonal::step(Direction::forward) * stepsOn);
}

void MissionStage::onUnloadCarriageComplete() {
    unloadCars(_carsToUnload - 1, std::exchange(_onUnloaded, nullptr));
}

void MissionStage::payOverLocomotive(int coins) {
    cash.giveCash(coins, train()->position() + Point{train()->view.width() / 2, -scaleValue(PAYMENT_LIFT)});
}

void MissionStage::returnControls() {
    controls.showEngineSwitch();
    if (!train()->isEngineOFF()) controls.showThrottle();
}

void MissionStage::finishTask() {
    _isTaskDone = true;
    returnControls();
    showArrow(_exit);
}

void MissionStage::leaveBy(const Exit& exit, HandOver handOver) {
    _exit = exit;
    _handOver = std::move(handOver);
}

void MissionStage::showArrow(Exit exit) {
    hideArrow();
    if (!exit.isSignposted) return;
    _signposted = exit;
    GreenArrow& arrow = exit.way == Direction::forward ? controls.greenArrow : controls.greenArrowReflect;
    const std::optional<Point> rails = train() ? trackUnder(*train(), world.tracks) : std::nullopt;
    if (!rails) return arrow.show(arrow.corner());
    arrow.show(arrow.placeOnTrack(*rails, controlBoxes(*this), pictureBoxes(*train()), standingBoxes(world)));
}

void MissionStage::hideArrow() {
    _signposted.reset();
    controls.greenArrow.hide();
    controls.greenArrowReflect.hide();
}

bool MissionStage::hasPassed(const Exit& exit) const {
    if (exit.way == Direction::forward) return train()->x + exit.beyond < scaleValue(LEFT_EXIT_LINE);
    return train()->x > screenWidth() + exit.beyond;
}

// The base's arrow would point to a way out that may be shut, or lie on the other side.
void MissionStage::trainStartupComplete() {
    controls.showThrottle();
    if (_signposted) showArrow(*_signposted);
}

void MissionStage::initializeLevelComplete() {
    ALevel::initializeLevelComplete();
    levelComplete();
}

void MissionStage::levelComplete() {
    const AppState next = [this] {
        const SaveTransaction bookkeeping;
        if (countsAsWork(_handOver)) ALevel::levelComplete();
        return carryOut(_handOver, earnings());
    }();
    game().setState(next);
}

}  // namespace quorvel
