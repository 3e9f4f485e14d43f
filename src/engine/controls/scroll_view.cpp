#include "engine/controls/scroll_view.h"

namespace quorvel {
namespace {

/// The share of its speed that a flung view keeps each tick.
constexpr double GLIDE = 0.94;
/// The weight of the latest tick in the speed of a drag.
constexpr double SPEED_SMOOTHING = 0.4;
constexpr double SLOWEST_GLIDE = 0.1;
/// A notch of the wheel scrolls this share of the view.
constexpr double WHEEL_STEP = 0.2;
/// The thumb's thickness, as a share of the view's shorter side.
constexpr double THUMB_THICKNESS = 0.016;
constexpr double THUMB_ALPHA = 0.45;

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : _size(size), _axis(axis) {
    _thumb.alpha = THUMB_ALPHA;
    _thumb.touchable = false;
    placeThumb();
    onTouch([this](const Touch& touch) { follow(touch); });
    onEnterFrame([this] { step(); });
}

double ScrollView::maxScrollPosition() const {
    return std::max(0.0, _contentLength - viewLength());
}

void ScrollView::scrollTo(double target) {
    _position = std::clamp(target, 0.0, maxScrollPosition());
    (_axis == Axis::horizontal ? _content.x : _content.y) = -_position;
    placeThumb();
}

DisplayObject* ScrollView::hitTest(Point local) {
    if (!Rect::at({}, _size).contains(local)) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    return hit ? hit : this;
}

void ScrollView::draw(DrawList& list, const DrawState& state) const {
    DrawState clipped = state;
    clipped.clip = boundsUnder(state.transform).intersection(list.visibleArea(state));
    Sprite::draw(list, clipped);
}

void ScrollView::setContentLength(double length) {
    _contentLength = length;
    scrollTo(_position);
}

bool ScrollView::onWheel(Point, double notches) {
    _velocity -= notches * WHEEL_STEP * viewLength() * (1 - GLIDE);
    return true;
}

void ScrollView::follow(const Touch& touch) {
    // The newest finger takes over, so one that was lost without ending never blocks the view.
    if (touch.phase == TouchPhase::began) {
        _finger = touch.id;
        _positionAtGrab = _position;
        _velocity = 0;
    }
    if (_finger != touch.id) return;
    scrollTo(_positionAtGrab - along(globalToLocal(touch.position) - globalToLocal(touch.start)));
    if (touch.phase == TouchPhase::ended) _finger.reset();
}

void ScrollView::step() {
    if (_finger) {
        _velocity = std::lerp(_velocity, _position - _positionAtLastTick, SPEED_SMOOTHING);
    } else if (_velocity != 0) {
        const double wanted = _position + _velocity;
        scrollTo(wanted);
        _velocity = _position != wanted || std::abs(_velocity) < SLOWEST_GLIDE ? 0 : _velocity * GLIDE;
    }
    _positionAtLastTick = _position;
}

void ScrollView::placeThumb() {
    _thumb.visible = maxScrollPosition() > 0;
    if (!_thumb.visible) return;
    const double thickness = std::ceil(std::min(_size.width, _size.height) * THUMB_THICKNESS);
    const double length = viewLength() * viewLength() / _contentLength;
    const double start = viewLength() * _position / _contentLength;
    const Rect place = _axis == Axis::horizontal ? Rect{start, _size.height - thickness, length, thickness}
                                                 : Rect{_size.width - thickness, start, thickness, length};
    _thumb.setPosition(place.topLeft());
    _thumb.setSize(place.size());
}

}  // namespace quorvel
