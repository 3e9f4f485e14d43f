/*
 * Turns random choices into touches on the stage. Many gestures start from pointOnTarget(), which
 * gathers listening objects from the display tree and looks for a point where one of them is
 * really hit. The resting finger has a number of its own, and _restingFinger remembers where it is
 * between events.
 */
#include "driver/monkey/monkey.h"
#include "level/throttle_panel.h"
#include "yard/maps/view/map_view.h"

namespace quorvel {
namespace {

constexpr int SECOND_FINGER = 1;
constexpr int RESTING_FINGER = 2;
constexpr std::array LEVER_PERCENTAGES{0, 0, 1, 30, 100, 100};

Rect wholeScreen() {
    return Rect::at({}, HeadlessApp::stage().size());
}

Point pointIn(Rect area) {
    return {area.x + rng().real(0, area.width), area.y + rng().real(0, area.height)};
}

/// A finger that is down can slide off the screen.
Point pointNear(Point start) {
    // Half the time the finger stays within 20 either way; otherwise it may go as far as the
    // screen is high.
    const double reach = rng().chance() ? 20 : wholeScreen().height;
    return start + Point{rng().real(-reach, reach), rng().real(-reach, reach)};
}

void collectListeners(const Sprite& parent, std::vector<const DisplayObject*>& listeners) {
    for (const auto& child : parent.children()) {
        // A hidden or untouchable object is skipped with everything inside it.
        if (!child->visible || !child->touchable) continue;
        if (child->hasTouchListeners()) listeners.push_back(child.get());
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collectListeners(*sprite, listeners);
    }
}

/// A map listens for its markers, which take up little of it.
Point aimAt(const DisplayObject& target, Rect area) {
    const auto* map = dynamic_cast<const MapView*>(&target);
    if (!map || map->markers().empty()) return pointIn(area);
    return map->screenPositionOf(*rng().pick(map->markers()));
}

/// A place where a touch reaches something that listens for it; failing that, any place.
Point pointOnTarget() {
    std::vector<const DisplayObject*> untried;
    collectListeners(HeadlessApp::stage(), untried);
    while (!untried.empty()) {
        const DisplayObject* target = rng().pick(untried);
        // Each target is dropped before it is tested, so the loop ends even if none can be hit.
        std::erase(untried, target);
        const Rect area = target->screenBounds().intersection(wholeScreen());
        if (area.isEmpty()) continue;
        const Point point = aimAt(*target, area);
        const DisplayObject* hit = HeadlessApp::stage().objectAt(point);
        // Something else may lie on top at this point. Only a hit on the target or on something
        // inside it counts; otherwise another target is tried.
        if (hit && (hit == target || hit->isInside(*target))) return point;
    }
    return pointIn(wholeScreen());
}

}  // namespace

void Monkey::tapTarget() {
    HeadlessApp::tapAt(pointOnTarget());
}

void Monkey::tapTargetRepeatedly() {
    // The point is chosen once: when a tap changes the screen, the rest fall on whatever is there
    // by then.
    const Point point = pointOnTarget();
    for (int taps = rng().integer(2, 13); taps > 0; --taps) {
        HeadlessApp::tapAt(point);
        if (rng().chance()) _app.tick();
    }
}

void Monkey::tapAnywhere() {
    HeadlessApp::tapAt(pointIn(wholeScreen()));
}

void Monkey::drag() {
    const Point from = rng().chance() ? pointOnTarget() : pointIn(wholeScreen());
    const Point to = pointNear(from);
    const int ticks = rng().integer(1, 12);
    _app.drag(from, to, ticks, rng().chance());
}

void Monkey::useTwoFingers() {
    Point first = pointOnTarget();
    Point second = rng().chance(0.2) ? first : pointOnTarget();
    HeadlessApp::press(first);
    HeadlessApp::press(second, SECOND_FINGER);
    while (rng().chance(0.4)) {
        first = pointNear(first);
        second = pointNear(second);
        HeadlessApp::moveTo(first);
        HeadlessApp::moveTo(second, SECOND_FINGER);
        _app.tick();
    }
    HeadlessApp::release(second, SECOND_FINGER);
    if (rng().chance()) _app.tick();
    HeadlessApp::release(first);
}

// It stays down through other events, so that what it lets go of may have changed long since.
void Monkey::moveRestingFinger() {
    // Without a resting finger, one is put down. With one, it slides in a fifth of the cases and
    // is lifted in the others, at the point stored last.
    if (!_restingFinger) {
        _restingFinger = pointOnTarget();
        HeadlessApp::press(*_restingFinger, RESTING_FINGER);
    } else if (rng().chance(0.2)) {
        _restingFinger = pointNear(*_restingFinger);
        HeadlessApp::moveTo(*_restingFinger, RESTING_FINGER);
    } else {
        HeadlessApp::release(*_restingFinger, RESTING_FINGER);
        _restingFinger.reset();
    }
}

void Monkey::turnWheel() {
    const Point point = pointIn(wholeScreen());
    HeadlessApp::stage().turnWheel(point, rng().integer(-8, 9));
}

void Monkey::pullLever() {
    for (const ThrottlePanel* panel : HeadlessApp::findAll<ThrottlePanel>()) {
        // The drag is straight up or down: x stays at the grip, and only y follows from the chosen
        // percentage.
        if (const std::optional<Point> grip = HeadlessApp::reach(panel->lever()))
            return _app.drag(*grip, {grip->x, panel->fingerYFor(rng().pick(LEVER_PERCENTAGES))}, 1, true);
    }
    // No lever is within reach, so the event becomes an ordinary tap.
    tapTarget();
}

}  // namespace quorvel
