/*
 * Runs a train's engine as a small state machine and keeps motion, smoke, sounds and status label
 * in step with it. Switching on leads to readiness either at once or through a timed cold start,
 * and readiness lets throttle settings through to the motion. Braking ends in a callback that
 * returns the engine to idle, unless it has been switched off meanwhile. Events for the level go
 * through one helper, so a train without a host runs the same code silently.
 */
#include "train/train.h"

#include "model/shared_object_model.h"
#include "model/tables/prices.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

// Also the setting a train takes up by itself when a whole long run has passed without a new one.
constexpr double FULL_THROTTLE = 100;
/// A setting further above the throttle than this makes the engine roar, at most once in the given time.
constexpr double SPEED_UP_STEP = 10;
constexpr double SPEED_UP_SECONDS = 2;
constexpr double READY_SMOKE_SECONDS = 1;
/// What unmuting gives the driven train, whatever its model. Any other goes back to its own volume.
constexpr double DRIVEN_VOLUME = 0.5;
/// From the locomotive's rear.
constexpr Point UNLOADING_PAYMENT{20, -120};

double inSeconds(std::chrono::seconds time) {
    return std::chrono::duration<double>(time).count();
}

}  // namespace

// Members are initialised in the order the class declares them, so the cars are added before the
// locomotive's picture. The callback given to the motion uses this train, which owns the motion.
ATrain::ATrain(const LocomotiveModel& kind, std::string recordId)
    : Sprite(kind.id),
      locomotive(kind),
      id(std::move(recordId)),
      container(add<Consist>(kind)),
      view(add<Picture>(kind.picture.texture, kind.picture.width)),
      motion(*this, kind.motion, [this] { onThrottleChange(FULL_THROTTLE); }),
      _status(add<TrainStatus>()),
      _sounds(kind) {
    view.y = scaleValue(kind.picture.y);
    if (!kind.exhaust) return;
    _smokeWhite = addEmitter(Particles::whiteSmoke);
    _smokeWhite->alpha = kind.exhaust->steamAlpha;
    if (kind.exhaust->hasDarkSmoke) _smokeDark = addEmitter(Particles::darkSmoke);
    // Repeats the add from the initialiser list, now that the emitters are children too. A model
    // without exhaust has already returned.
    addChild(_status);
}

// A start is cold only until the engine has first idled, and only if the setting allows it;
// nothing here clears isWarmup again.
void ATrain::engineON() {
    isUsing = true;
    if (isWarmup || !SharedObjectModel::is_enabled_cold_starts()) return becomeReady();
    beginColdStart();
}

// The off flag must be set before braking, or the end of the glide would start the idle sound
// again. A glide already under way is cut short without onTrainStop, while a running train still
// glides to its stop and reports it.
void ATrain::engineOFF() {
    isUsing = false;
    _isStartup = false;
    _isEngineOFF = true;
    _status.clear();
    _sounds.playAirRelease();
    _sounds.stopEngine();
    if (_smokeWhite) _smokeWhite->stop();
    if (_smokeDark) _smokeDark->stop();
    motion.abandonGlide();
    toBrake();
}

void ATrain::engineIdle() {
    isWarmup = true;
    _sounds.playIdle(_isWorking);
}

// The jump is measured before the motion takes the setting, since run() starts moving the throttle
// towards it. From 30, a setting of 40 stays quiet and 41 roars.
void ATrain::onThrottleChange(double setting) {
    if (_isEngineOFF) return;
    if (setting <= 0) return toBrake();
    if (motion.throttle() + SPEED_UP_STEP < setting && !_speedUpHold) showSpeedUp();
    motion.run(setting);
}

// Skips what becomeReady does: no idle sound, no warm-up mark and no host event.
void ATrain::forceStart(double setting, Direction direction) {
    _isEngineOFF = false;
    motion.directionSelectorPosition = direction;
    motion.trainDirection = runningTowards(direction);
    motion.run(setting);
}

void ATrain::toBrake() {
    motion.brake([this] {
        if (!_isEngineOFF) engineIdle();
        tellHost(&TrainHost::onTrainStop);
    });
}

// Leaves trainDirection alone, as class1pass does. If that is stop, a brake does nothing to this
// movement, but the next run() or engineOFF() cancels it.
void ATrain::tripIdle() {
    _isEngineOFF = false;
    motion.rock();
}

void ATrain::class1pass() {
    _isEngineOFF = false;
    motion.cross(locomotive.pass.longRuns, locomotive.pass.seconds);
}

// The unit's own coupling figures place it, and it goes directly after the view in the child
// order.
void ATrain::addLocomotive(const LocomotiveModel& unit) {
    _additional = add<Picture>(unit.picture.texture, unit.picture.width);
    _additional->name = "additional";
    _additional->setPosition(scaleValue(unit.couplings.asSecondUnit - Point{unit.picture.width, 0}));
    addChildAt(*_additional, indexOf(view) + 1);
}

// The cashier is captured by reference and must live as long as the car is armed. The host handles
// the tap first, and the tap's value is read after that.
void ATrain::initUnloadCarriage(Cashier& cashier) {
    const auto pay = [this, &cashier] {
        tellHost(&TrainHost::doActionAndCheckHTP);
        const Point point = position() + Point{view.width(), 0} + scaleValue(UNLOADING_PAYMENT);
        cashier.giveCash(cashier.earnings().getTapValue(), point);
    };
    container.initUnloadCarriage(pay, [this] { tellHost(&TrainHost::onUnloadCarriageComplete); });
}

// A repeated call must stop here, because showWorking would replace the label and lose the
// remaining time written on it.
void ATrain::setWorkingState() {
    if (std::exchange(_isWorking, true)) return;
    view.blendMode = BlendMode::add;
    _status.showWorking();
}

std::string_view ATrain::tolvikSoundName() const {
    const LocomotiveRecord* record = SharedObjectModel::get_locomotive_by_id(id);
    const HornTableRow* installed = record ? findHorn(record->horn) : nullptr;
    return installed ? installed->id : locomotive.horn;
}

void ATrain::showSmoke(double seconds) {
    if (_smokeDark) _smokeDark->emitFor(seconds);
}

void ATrain::mute(bool on) {
    _sounds.mute(on, _host ? DRIVEN_VOLUME : locomotive.volume.yard);
}

// An interrupted cold start begins again from an empty bar, since engineOFF clears the old one
// together with its pending callback.
void ATrain::afterResume() {
    if (_isStartup) {
        engineOFF();
        engineON();
    } else if (!_isEngineOFF && isWarmup) {
        engineIdle();
    }
}

// Reads the exhaust unchecked, so it may be called only for a model that has one.
Emitter& ATrain::addEmitter(Particles kind) {
    auto& emitter = add<Emitter>(kind);
    emitter.setPosition(scaleValue(locomotive.exhaust->stack));
    return emitter;
}

// White smoke lasts for the steam time or, without one, the whole start-up. A train away on a work
// starts without telling the host.
void ATrain::beginColdStart() {
    _isStartup = true;
    if (_smokeWhite)
        _smokeWhite->emitFor(inSeconds(locomotive.exhaust->steamTime.value_or(locomotive.startupTime)));
    _sounds.playStartup(_isWorking);
    _status.showColdStart(inSeconds(locomotive.startupTime), [this] {
        showSmoke(READY_SMOKE_SECONDS);
        becomeReady();
    });
    if (!_isWorking) tellHost(&TrainHost::trainStartupStart);
}

// Both flags are cleared before the host hears of it, so a throttle setting made in its handler is
// not ignored.
void ATrain::becomeReady() {
    _isEngineOFF = false;
    _isStartup = false;
    engineIdle();
    if (!_isWorking) tellHost(&TrainHost::trainStartupComplete);
}

// The delayed call does nothing; its timer alone holds back the next roar.
void ATrain::showSpeedUp() {
    _sounds.playSpeedUp();
    _speedUpHold = MAIN_JUGGLER().delayCall(*this, SPEED_UP_SECONDS, [] {});
    showSmoke(SPEED_UP_SECONDS);
}

void ATrain::tellHost(void (TrainHost::*event)()) {
    if (_host) (_host->*event)();
}

}  // namespace quorvel
