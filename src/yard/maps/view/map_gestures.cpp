/*
 * Follows up to two fingers and drives the camera with them. A lone finger counts as a tap until
 * it strays too far, then it drags; a second one makes it a pinch. tick() has to run regularly, as
 * it turns the dragged distance into the speed that release() hands to the camera.
 */
#include "yard/maps/view/map_gestures.h"

#include "engine/runtime.h"
#include "model/model_locator.h"

namespace quorvel {
namespace {

/// How far, in points, a finger may stray and still tap.
constexpr double TAP_SLOP = 8;
constexpr double VELOCITY_SMOOTHING = 0.5;

}  // namespace

void MapGestures::hear(const Touch& touch, Point position) {
    if (touch.phase == TouchPhase::began) return press(touch.id, position);
    const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
    // Skips fingers that press() never took in, such as a third one.
    if (finger == _fingers.end()) return;
    move(*finger, position);
    if (touch.phase == TouchPhase::ended) release(touch.id, position);
}

void MapGestures::tick() {
    // A steady drag of 10 pixels a tick gives 5, 7.5, 8.75. A finger that rests halves the speed
    // each tick, so letting go later hardly flings.
    _velocity = _velocity + (std::exchange(_draggedThisTick, {}) - _velocity) * VELOCITY_SMOOTHING;
}

void MapGestures::press(int id, Point position) {
    // A touch that was cancelled never ends.
    const Stage& stage = Runtime::getInstance().stage();
    std::erase_if(_fingers,
                  [&](const Finger& finger) { return finger.id == id || !stage.isDown(finger.id); });
    if (_fingers.size() == 2) return;
    _fingers.push_back({id, position});
    _mayBeTap = _fingers.size() == 1;
    _velocity = _draggedThisTick = {};
    _camera.stop();
}

void MapGestures::move(Finger& finger, Point position) {
    // The stored position stays at the press meanwhile, so the first drag makes up the whole
    // distance.
    if (_mayBeTap && (position - finger.position).length() < scaleValue(TAP_SLOP)) return;
    _mayBeTap = false;
    const Point before = std::exchange(finger.position, position);
    if (_fingers.size() == 1) {
        _camera.panBy(position - before);
        _draggedThisTick = _draggedThisTick + position - before;
        return;
    }
    const Point other = _fingers[&finger == &_fingers[0] ? 1 : 0].position;
    // The lower bound keeps the logarithm finite when the fingers meet.
    const auto spread = [other](Point point) {
        return std::max((point - other).length(), scaleValue(TAP_SLOP));
    };
    // The middle between two fingers moves half as far as the one that moved. A spread that
    // doubles zooms by one level.
    _camera.panBy((position - before) * 0.5);
    _camera.zoomBy(std::log2(spread(position) / spread(before)), (position + other) * 0.5);
}

void MapGestures::release(int id, Point position) {
    std::erase_if(_fingers, [id](const Finger& finger) { return finger.id == id; });
    if (_mayBeTap) {
        _onTap(position);
    } else if (_fingers.empty()) {
        _camera.fling(_velocity);
    }
}

}  // namespace quorvel
