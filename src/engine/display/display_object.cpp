/*
 * Implements what the nodes of the tree share: their place in it, transforms, measuring, touch
 * listeners and teardown. Being on show or on stage is not stored but asked up the chain of
 * parents until `isStage` answers, so a detached branch says no. The scaling methods measure
 * through `boundsUnder` first and then adjust the scales.
 */
#include "engine/display/display_object.h"

#include <algorithm>

#include "engine/runtime.h"

namespace quorvel {

void DisplayObject::dispose() {
    // The flag is set before the steps below, so a second call, even one made from within them,
    // returns here.
    if (std::exchange(_isDisposing, true)) return;
    garbage();
    die();
    disposeChildren();
    removeTouchListeners();
    removeFromParent();
}

void DisplayObject::removeFromParent() {
    // The pointer from `detach` may be the last owner; the runtime holds it so that the object
    // outlives the method now running on it.
    if (_parent) Runtime::getInstance().keepUntilEndOfTick(_parent->detach(*this));
}

bool DisplayObject::isOnStage() const {
    return _parent ? _parent->isOnStage() : isStage();
}

bool DisplayObject::isOnShow() const {
    return visible && (_parent ? _parent->isOnShow() : isStage());
}

bool DisplayObject::takesTouches() const {
    return visible && touchable && (_parent ? _parent->takesTouches() : isStage());
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

void DisplayObject::setPosition(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::scaleProportionalByWidth(double newWidth) {
    const double oldWidth = width();
    if (oldWidth <= 0) return;
    scaleX *= newWidth / oldWidth;
    scaleY *= newWidth / oldWidth;
}

void DisplayObject::scaleProportionalByHeight(double newHeight) {
    const Rect box = bounds();
    // Turns the height into the width of the same proportions: a 40 by 20 box asked for height 50
    // gets width 100.
    if (!box.isEmpty()) scaleProportionalByWidth(box.width * newHeight / box.height);
}

void DisplayObject::setSize(Size size) {
    // Measured without the object's own transform, so the old scale drops out. `copysign` keeps a
    // mirrored object mirrored: 100 wide, set to 50 at scale -2, it ends at -0.5.
    const Rect own = boundsUnder({});
    if (own.isEmpty()) return;
    scaleX = std::copysign(size.width / own.width, scaleX);
    scaleY = std::copysign(size.height / own.height, scaleY);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return boundsUnder(space.screenTransform().inverted() * screenTransform());
}

Transform DisplayObject::transform() const {
    Transform result{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        result = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    }
    // The shift puts the scaled and rotated pivot exactly on `x`, `y`. With pivotX 10, scaleX 2
    // and x 100, `tx` is 80, and the pivot lands at 20 + 80 = 100.
    const Point pivot = result.apply(Point{pivotX, pivotY});
    result.tx = x - pivot.x;
    result.ty = y - pivot.y;
    return result;
}

Transform DisplayObject::screenTransform() const {
    return _parent ? _parent->screenTransform() * transform() : transform();
}

void DisplayObject::onTouch(TouchHandler handler) {
    _listeners.push_back(std::make_shared<TouchHandler>(std::move(handler)));
}

void DisplayObject::onTap(TouchHandler handler) {
    onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) handler(touch);
    });
}

void DisplayObject::onTap(std::function<void()> handler) {
    onTap([handler = std::move(handler)](const Touch&) { handler(); });
}

Timer& DisplayObject::onEnterFrame(std::function<void()> handler) {
    return frameClock().every(*this, TICK_SECONDS, std::move(handler));
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return boundsUnder({}).contains(local) ? this : nullptr;
}

void DisplayObject::enterStage() {
    if (!std::exchange(_hasEnteredStage, true)) onAddedToStage();
}

void DisplayObject::hear(const Touch& touch) {
    // A handler may remove listeners, itself included; the copy keeps it alive while it runs.
    for (const auto& listener : std::vector(_listeners)) {
        // A listener that an earlier one removed during this same touch is skipped, although the
        // copy still holds it.
        if (std::ranges::find(_listeners, listener) != _listeners.end()) (*listener)(touch);
    }
}

}  // namespace quorvel
