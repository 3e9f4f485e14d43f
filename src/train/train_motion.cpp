/*
 * Turns throttle settings into timed moves along the track. A setting tweens throttle and speed,
 * and the speed then times a long run; a brake freezes both values and replaces the run with a
 * short glide. Runs, glides, rocking and crossing share one tween, so a train has one movement at
 * a time.
 */
#include "train/train_motion.h"

#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double THROTTLE_SECONDS = 1;
constexpr double ROCK_SECONDS = 3;

// Throttle and speed are tweened apart from the level clock, so they settle while the level is paused.
ValueTweener& values() {
    return Runtime::getInstance().valueTweener();
}

}  // namespace

TrainMotion::TrainMotion(DisplayObject& train, const LocomotiveModel::Motion& figures,
                         std::function<void()> onRunEnded)
    : _train(train),
      _figures(figures),
      _onRunEnded(std::move(onRunEnded)),
      _currentSpeed(figures.speed_min) {}

// From throttle 0 with figures 120, 50 and ease 10, a setting of 50 aims at 85 s per long run and
// takes 5 s to get there.
void TrainMotion::run(double setting) {
    abandonGlide();
    if (trainDirection == TRAIN_DIRECTION_STOP) trainDirection = runningTowards(directionSelectorPosition);

    const double speed = std::lerp(_figures.speed_min, _figures.speed_max, setting / 100);
    const double seconds = std::abs(setting - _throttle) / _figures.ease;
    values().to(_train, _throttle, setting, THROTTLE_SECONDS);
    values().to(_train, _currentSpeed, speed, seconds, [this] {
        move(TrackDiagonal::longRun(directionSelectorPosition), _currentSpeed).onComplete([this] {
            _onRunEnded();
        });
    });
}

// The direction turns to stop only after the glide has been aimed, because glide() reads it. From
// then on abandonGlide() can cancel the movement.
void TrainMotion::brake(std::function<void()> onStopped) {
    if (trainDirection == TRAIN_DIRECTION_STOP) return;
    values().stop(_train);
    _onStopped = std::move(onStopped);
    move(glide(), 2 * momentum()).onComplete([this] {
        _currentSpeed = _figures.speed_min;
        trainDirection = TRAIN_DIRECTION_STOP;
        std::exchange(_onStopped, nullptr)();
    });
    trainDirection = TRAIN_DIRECTION_STOP;
}

Point TrainMotion::glide() const {
    const Direction way =
        trainDirection == TRAIN_DIRECTION_FORWARD ? Direction::forward : Direction::backward;
    return TrackDiagonal::step(way) * (momentum() >= 1 ? 2 : 1);
}

void TrainMotion::abandonGlide() {
    if (trainDirection == TRAIN_DIRECTION_STOP) _run.cancel();
}

void TrainMotion::rock() {
    move(TrackDiagonal::step(Direction::forward), ROCK_SECONDS).reverse().forever();
}

void TrainMotion::cross(double longRuns, double seconds) {
    move(TrackDiagonal::longRun(Direction::forward) * longRuns, seconds);
}

Tween& TrainMotion::move(Point offset, double seconds) {
    return MAIN_JUGGLER().add(_run.reset(_train, seconds)).moveBy(offset);
}

// With figures 120 and 50, a speed of 50 gives 1.4: two steps in 2.8 s. A speed of 120 gives about
// 0.58: one step in about 1.2 s. The change comes at 70.
double TrainMotion::momentum() const {
    return (_figures.speed_min - _figures.speed_max) / _currentSpeed;
}

}  // namespace quorvel
