#pragma once

#include <array>
#include <functional>

#include "engine/animation/animatable.h"
#include "engine/animation/easing.h"
#include "engine/core/geometry.h"

namespace quorvel {

class DisplayObject;

/// Moves fields of one target to end values, starting from wherever they are when its delay is over:
///
///     clock.tween(label, 1).moveBy({0, -100}).fadeTo(0).ease(Ease::out).thenDispose();
///
/// A tween kept as a member is reused without allocating: `clock.add(_run.reset(train, 4)).moveBy(step)`.
class Tween final : public Timed {
public:
    using Action = std::function<void()>;

    /// Forgets everything but the clock it is on. The tween ends with its target.
    Tween& reset(DisplayObject& target, double seconds);
    Tween& reset(const Owner& target, double seconds);

    /// `field` must live as long as the target does. Naming a field again re-aims it.
    Tween& to(double& field, double end);

    // For a target that is a display object.
    Tween& moveTo(Point end);
    Tween& moveBy(Point offset);
    Tween& fadeTo(double alpha);
    Tween& scaleTo(double scale);
    Tween& thenDispose();

    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Runs this many times in all, each time from the start values.
    Tween& repeat(int runs);
    Tween& forever();
    /// Every second run goes backwards.
    Tween& reverse();
    Tween& thereAndBack() { return repeat(2).reverse(); }
    Tween& repeatDelay(double seconds);

    Tween& onStart(Action action);
    Tween& onUpdate(Action action);
    /// The tween has left its clock by then, so the action may reset it and put it back.
    Tween& onComplete(Action action);

    const Lifeline& target() const { return _plan.target; }
    bool animates(const double& field) const;

    void advanceTime(double seconds) override;

private:
    static constexpr std::size_t MAX_FIELDS = 6;
    static constexpr int ENDLESS = 0;

    struct Field {
        double* value = nullptr;
        double start = 0;
        double end = 0;
    };

    struct Plan {
        Lifeline target;
        DisplayObject* object = nullptr;
        std::array<Field, MAX_FIELDS> fields;
        std::size_t fieldCount = 0;
        double duration = 0;
        double elapsed = 0;
        double repeatDelay = 0;
        Ease ease = Ease::linear;
        int runs = 1;
        int runsDone = 0;
        bool reverses = false;
        bool hasStarted = false;
        Action onStart;
        Action onUpdate;
        Action onComplete;
    };

    bool begin();
    void show(double ratio);
    void finishRun();
    bool notify(Action& action);

    Plan _plan;
    unsigned _resets = 0;
};

}  // namespace quorvel
