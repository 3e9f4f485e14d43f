/*
 * Moves a set of numeric fields from their current values to given ends over time. The chained
 * setters fill in a plan, and each tick then passes through delay, start, display and the end of a
 * run. Elapsed time below zero means waiting, both for the first delay and between repeats. The
 * actions may reset or cancel the tween that calls them, so notify() checks after each whether the
 * run still stands.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <span>

#include "engine/display/display_object.h"

namespace quorvel {

Tween& Tween::reset(DisplayObject& target, double seconds) {
    reset(static_cast<const Owner&>(target), seconds);
    _plan.object = &target;
    return *this;
}

Tween& Tween::reset(const Owner& target, double seconds) {
    // The whole plan is replaced, so no field, action or delay survives from earlier use. The
    // counter lets notify() see that this happened inside an action.
    _plan = {.target = target.lifeline(), .duration = seconds};
    ++_resets;
    return *this;
}

Tween& Tween::to(double& field, double end) {
    const std::span known(_plan.fields.data(), _plan.fieldCount);
    if (const auto aimed = std::ranges::find(known, &field, &Field::value); aimed != known.end()) {
        aimed->end = end;
    } else {
        // Each field has one slot; aiming at it again only changes its end. The array is fixed in
        // size, and at() throws when it is full.
        _plan.fields.at(_plan.fieldCount++) = {&field, field, end};
    }
    return *this;
}

Tween& Tween::moveTo(Point end) {
    return to(_plan.object->x, end.x).to(_plan.object->y, end.y);
}

Tween& Tween::moveBy(Point offset) {
    // A zero offset leaves that axis out, free for something else to move. The end is fixed now,
    // not after the delay: x = 10 with offset 5 ends at 15.
    if (offset.x != 0) to(_plan.object->x, _plan.object->x + offset.x);
    if (offset.y != 0) to(_plan.object->y, _plan.object->y + offset.y);
    return *this;
}

Tween& Tween::fadeTo(double alpha) {
    return to(_plan.object->alpha, alpha);
}

Tween& Tween::scaleTo(double scale) {
    return to(_plan.object->scaleX, scale).to(_plan.object->scaleY, scale);
}

Tween& Tween::thenDispose() {
    // This takes the place of onComplete, so only the later of the two calls counts.
    return onComplete([object = _plan.object] { object->dispose(); });
}

Tween& Tween::ease(Ease ease) {
    _plan.ease = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _plan.elapsed = -seconds;
    return *this;
}

Tween& Tween::repeat(int runs) {
    _plan.runs = runs;
    return *this;
}

Tween& Tween::forever() {
    return repeat(ENDLESS);
}

Tween& Tween::reverse() {
    _plan.reverses = true;
    return *this;
}

Tween& Tween::repeatDelay(double seconds) {
    _plan.repeatDelay = seconds;
    return *this;
}

Tween& Tween::onStart(Action action) {
    _plan.onStart = std::move(action);
    return *this;
}

Tween& Tween::onUpdate(Action action) {
    _plan.onUpdate = std::move(action);
    return *this;
}

Tween& Tween::onComplete(Action action) {
    _plan.onComplete = std::move(action);
    return *this;
}

bool Tween::animates(const double& field) const {
    return std::ranges::find(_plan.fields, &field, &Field::value) != _plan.fields.end();
}

void Tween::advanceTime(double seconds) {
    // A reused tween may have been given another target since it was put on its clock.
    if (!_plan.target.isAlive()) return leaveClock();
    _plan.elapsed += seconds;
    if (_plan.elapsed < -TIME_TOLERANCE || (!_plan.hasStarted && !begin())) return;

    // A duration of zero counts as ended at once, which also avoids dividing by it.
    const bool runEnded = _plan.elapsed >= _plan.duration - TIME_TOLERANCE;
    show(runEnded ? 1 : std::max(0.0, _plan.elapsed / _plan.duration));
    if (notify(_plan.onUpdate) && runEnded) finishRun();
}

bool Tween::begin() {
    _plan.hasStarted = true;
    if (!notify(_plan.onStart)) return false;
    // Read after the delay and the start action, so changes made until then are taken as the
    // starting point.
    for (Field& field : std::span(_plan.fields.data(), _plan.fieldCount)) field.start = *field.value;
    return true;
}

void Tween::show(double ratio) {
    const bool backwards = _plan.reverses && _plan.runsDone % 2 == 1;
    const double progress = eased(_plan.ease, backwards ? 1 - ratio : ratio);
    for (const Field& field : std::span(_plan.fields.data(), _plan.fieldCount)) {
        *field.value = std::lerp(field.start, field.end, progress);
    }
}

void Tween::finishRun() {
    if (++_plan.runsDone != _plan.runs) {
        // The excess carries over: a 1 s run with a 0.5 s pause that ends at 1.01 goes on from
        // -0.49. The starting values are kept, so every run covers the same path.
        _plan.elapsed -= _plan.duration + _plan.repeatDelay;
        return;
    }
    // Leaves the clock first, so that the action can reset the tween and put it back on.
    leaveClock();
    if (const Action action = std::exchange(_plan.onComplete, nullptr)) action();
}

// Returns whether the same run goes on: the action may reset or cancel the tween, or dispose its target.
bool Tween::notify(Action& action) {
    if (!action) return true;
    const unsigned resets = _resets;
    // Moved out while it runs, because a reset inside it would otherwise destroy the function
    // being executed. It is put back only if the plan is still the same.
    Action running = std::exchange(action, nullptr);
    running();
    if (resets != _resets) return false;
    action = std::move(running);
    return isOnClock() && _plan.target.isAlive();
}

}  // namespace quorvel
