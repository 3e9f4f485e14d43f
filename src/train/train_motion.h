#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "train/locomotive_model.h"
#include "widgets/track_diagonal.h"

namespace quorvel {

enum TrainDirection { TRAIN_DIRECTION_FORWARD, TRAIN_DIRECTION_BACKWARD, TRAIN_DIRECTION_STOP };

constexpr TrainDirection runningTowards(Direction direction) {
    return direction == Direction::forward ? TRAIN_DIRECTION_FORWARD : TRAIN_DIRECTION_BACKWARD;
}

/// Moves a train along the track diagonal. Speeds are the seconds that one long run takes, so less is faster.
/// Every stop window of the missions is tuned to these rules.
class TrainMotion {
public:
    /// Stop while it stands or glides. It aims a brake glide, not the run.
    TrainDirection trainDirection = TRAIN_DIRECTION_STOP;
    /// Aims the run.
    Direction directionSelectorPosition = Direction::forward;

    /// `onRunEnded` is called when a whole long run has passed without a new setting.
    TrainMotion(DisplayObject& train, const LocomotiveModel::Motion& figures,
                std::function<void()> onRunEnded);

    /// Follows each setting over a second. A brake leaves it where it is.
    double throttle() const { return _throttle; }
    /// Neither running nor gliding.
    bool isAtRest() const { return trainDirection == TRAIN_DIRECTION_STOP && !_run.isOnClock(); }

    /// Takes up a setting above 0. A standing or gliding train sets off the way the selector points.
    void run(double setting);
    /// Glides a step or two and calls back. Does nothing unless the train runs.
    void brake(std::function<void()> onStopped);
    /// How far a brake would let it glide now.
    Point glide() const;
    /// Ends a glide where it is, without the callback.
    void abandonGlide();

    /// Rocks on the spot for ever.
    void rock();
    /// Runs at a constant speed, whatever the throttle.
    void cross(double longRuns, double seconds);

private:
    Tween& move(Point offset, double seconds);
    double momentum() const;

    DisplayObject& _train;
    LocomotiveModel::Motion _figures;
    std::function<void()> _onRunEnded;
    std::function<void()> _onStopped;
    double _throttle = 0;
    double _currentSpeed;
    Tween _run;
};

}  // namespace quorvel
