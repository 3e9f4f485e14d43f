/*
 * Tests the train's box against a target whenever the clock advances, and turns the touch into a
 * crash or, after `begin`, into a coupling. `begin` lets the train creep on after a pause, the
 * touch brakes it, and `stickLocomotives` joins the two, disposes this object and reports. The
 * public constructors differ in the target and in the `_join` step that they hand to the private
 * one.
 */
#include "missions/pattern/coupling_approach.h"

#include "widgets/asset_model.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr int CRASH_LOSS = 500;
constexpr double PAUSE_SECONDS = 0.5;
constexpr int CREEPING_THROTTLE = 10;

void takeAlong(ATrain& train, StandingCars& cars, Direction approach) {
    // Turns the cars' place in their layer into one relative to the train, so they do not jump:
    // cars at x 300 and a train at 200 give 100. This needs both layers to share an origin.
    cars.setPosition(cars.position() - train.position());
    train.addChildAt(cars, approach == Direction::backward ? 0 : train.numChildren());
}

// The parked locomotive is not moved over but replaced by another unit of the train's own model,
// so the two should be the same model for the swap to go unnoticed.
void doubleHead(ATrain& train, ATrain& parked) {
    train.addLocomotive(train.locomotive);
    parked.dispose();
}

}  // namespace

// Only the first car is tested for the touch. The row is held by reference until `_join` runs, so
// it has to live that long.
CouplingApproach::CouplingApproach(ALevel& level, StandingCars& cars, const Approach& rules,
                                   std::function<void()> onCoupled)
    : CouplingApproach(
          level, cars.car(0), rules, [this, &cars] { takeAlong(*_level.train(), cars, _rules.direction); },
          std::move(onCoupled)) {}

CouplingApproach::CouplingApproach(ALevel& level, ATrain& parked, const Approach& rules,
                                   std::function<void()> onCoupled)
    : CouplingApproach(
          level, parked.view, rules, [this, &parked] { doubleHead(*_level.train(), parked); },
          std::move(onCoupled)) {}

CouplingApproach::CouplingApproach(ALevel& level, const DisplayObject& target, const Approach& rules,
                                   std::function<void()> join, std::function<void()> onCoupled)
    : _level(level),
      _target(target),
      _rules(rules),
      _join(std::move(join)),
      _onCoupled(std::move(onCoupled)) {
    MAIN_JUGGLER().add(*this);
}

void CouplingApproach::begin() {
    _hasBegun = true;
    if (_rules.switchHidden == SwitchHidden::atStop) hideEngineSwitch();
    MAIN_JUGGLER().delayCall(*this, PAUSE_SECONDS, [this] { moveToTheCargo(); });
}

void CouplingApproach::advanceTime(double /*seconds*/) {
    if (!touchesTarget()) return;
    // The touch is handled once: further ticks would charge the loss again or schedule a second
    // coupling.
    leaveClock();
    if (!_hasBegun) {
        _level.failed(CRASH_LOSS);
        playSound("big crash impact 02");
        return;
    }
    _level.train()->toBrake();
    if (onContact) onContact();
    MAIN_JUGGLER().delayCall(*this, _rules.couplingSeconds, [this] { stickLocomotives(); });
}

bool CouplingApproach::touchesTarget() const {
    const ATrain& train = *_level.train();
    const Rect box = _rules.isWholeTrain ? train.screenBounds() : train.view.screenBounds();
    // With a contact offset of 20 and a crash offset of 5, the box moves 5 points before the good
    // stop and 20 after it. A crash offset of 0 counts as given.
    const double offset =
        _hasBegun ? _rules.contactOffset : _rules.crashOffset.value_or(_rules.contactOffset);
    return box.moved({scaleValue(offset), 0}).intersects(_target.screenBounds());
}

void CouplingApproach::hideEngineSwitch() {
    // Whoever has stopped by switching the engine off needs the switch to get going again.
    if (_level.train()->isEngineOFF()) return;
    _level.controls.hideEngineSwitch();
    _level.controls.whistle.visible = !_rules.hidesHorn;
}

void CouplingApproach::moveToTheCargo() {
    ATrain& train = *_level.train();
    if (train.motion.directionSelectorPosition != _rules.direction)
        _level.controls.setDirectionSelector(_rules.direction);
    _level.controls.setThrottle(CREEPING_THROTTLE);
    train.onThrottleChange(CREEPING_THROTTLE);
    if (_rules.switchHidden == SwitchHidden::atApproach) hideEngineSwitch();
}

void CouplingApproach::stickLocomotives() {
    // The join comes before `_onCoupled`, so that the callback finds the train complete.
    _join();
    playSound(_rules.sound);
    _level.train()->toBrake();
    if (_rules.resetsLever) _level.controls.setThrottle(0);
    dispose();
    _onCoupled();
}

}  // namespace quorvel
