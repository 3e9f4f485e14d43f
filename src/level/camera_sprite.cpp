/*
 * Eases the world towards a target and tells listeners after each step. Calls and drags both set
 * the target through `moveTo()`, which starts a pan unless one is running.
 */
#include "level/camera_sprite.h"

#include "model/model_locator.h"

namespace quorvel {
namespace {

constexpr double USUAL_REACH = 300;
/// The share of the remaining distance that each tick covers.
constexpr double PAN_EASING = 0.2;
constexpr double CLOSE_ENOUGH = 0.1;

}  // namespace

CameraSprite::CameraSprite() {
    setReach(USUAL_REACH);
}

void CameraSprite::moveTo(double top) {
    _target = std::clamp(top, -_reach, screenHeight() + _reach);
    if (!_pan) _pan = onEnterFrame([this] { step(); });
}

void CameraSprite::setReach(double points) {
    _reach = scaleValue(points);
}

void CameraSprite::followDragsOn(DisplayObject& surface, std::function<void()> onStep) {
    surface.onTouch([this, onStep = std::move(onStep)](const Touch& touch) {
        if (touch.phase == TouchPhase::began) _offsetAtGrab = scrollOffset();
        if (touch.phase != TouchPhase::moved) return;
        onStep();
        // Measured from where the drag began, not from the last step: grabbed at offset 50 and
        // dragged up from 300 to 260, it asks for 90.
        moveTo(std::min(_offsetAtGrab + touch.start.y - touch.position.y, screenHeight() / 2));
    });
}

void CameraSprite::onScroll(const Owner& owner, std::function<void()> handler) {
    // Dead owners are swept out here, not in `step()`, whose loop over the list must not see it
    // change.
    std::erase_if(_scrollListeners, [](const Listener& listener) { return !listener.owner.isAlive(); });
    _scrollListeners.push_back({owner.lifeline(), std::move(handler)});
}

void CameraSprite::step() {
    y = -std::clamp(std::lerp(scrollOffset(), _target, PAN_EASING), -_reach, _reach);
    // Each tick covers only a share of the distance, 100 leaving 80 and then 64, so the end is
    // reached by a snap.
    if (std::abs(scrollOffset() - _target) < CLOSE_ENOUGH) {
        y = -_target;
        _pan.cancel();
    }
    for (const Listener& listener : _scrollListeners) {
        if (listener.owner.isAlive()) listener.handler();
    }
}

}  // namespace quorvel
