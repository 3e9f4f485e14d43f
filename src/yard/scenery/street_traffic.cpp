/*
 * Sends cars and trucks along the street and holds them back while the crossing is needed.
 * spawn_class1_cars() adds a wave and sets a timer for the next, so the traffic keeps itself going
 * until setOn(false) or holdAndCheckCrossing() cancels that timer. A vehicle moves by its own
 * tween, which disposes of it at the end.
 */
#include "yard/scenery/street_traffic.h"

#include "engine/core/random.h"
#include "model/model_locator.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr std::array CARS{"cars/car1", "cars/car2", "cars/car3"};
constexpr double UPWARD_SECONDS = 60;
constexpr double DOWNWARD_SECONDS = 70;

}  // namespace

class StreetTraffic::Vehicle : public Picture {
public:
    Vehicle(std::string_view picture, double widthInPoints, bool goesUp, Point start)
        : Picture(picture, widthInPoints), _goesUp(goesUp) {
        name = goesUp ? "up" : "down";
        if (!goesUp) scaleX = -scaleX;
        alignLeft(start.x);
        y = start.y;
        drive();
    }

    // Upward means falling y, so a car is short of the crossing until its y rises above the bottom
    // edge, and a truck until its y passes the top edge.
    bool isShortOf(const Rect& crossing) const { return _goesUp ? y >= crossing.bottom() : y <= crossing.y; }
    void halt() { _drive.cancel(); }

    void drive() {
        // release() calls this for every vehicle, and one that was not halted keeps its running
        // tween. A halted one starts the full distance afresh, so its speed is unchanged.
        if (_drive) return;
        const Point down{2 * screenWidth(), scaleValue(1300)};
        _drive = MAIN_JUGGLER()
                     .tween(*this, _goesUp ? UPWARD_SECONDS : DOWNWARD_SECONDS)
                     .moveBy(_goesUp ? -down : down)
                     .thenDispose();
    }

private:
    bool _goesUp;
    Ref<Tween> _drive;
};

void StreetTraffic::setOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    if (on) return spawn_class1_cars();
    _nextWave.cancel();
    clear();
}

bool StreetTraffic::holdAndCheckCrossing() {
    _isHeld = true;
    _nextWave.cancel();
    bool isClear = true;
    for (const auto& child : children()) {
        // The cast requires that this container holds nothing but vehicles.
        auto& vehicle = static_cast<Vehicle&>(*child);
        if (vehicle.bounds().intersects(_street.crossing)) {
            isClear = false;
        } else if (vehicle.isShortOf(_street.crossing)) {
            vehicle.halt();
        }
    }
    return isClear;
}

void StreetTraffic::release() {
    _isHeld = false;
    for (const auto& child : children()) static_cast<Vehicle&>(*child).drive();
    spawn_class1_cars();
}

void StreetTraffic::spawn_class1_cars() {
    if (!_isOn || _isHeld) return;
    // Trucks take the far lane, so every car passes in front of them.
    if (rng().chance()) {
        sendToBack(
            add<Vehicle>("vehicle-cargo", 55, false, _street.upperEnd.topLeft() + scaleValue(Point{45, 0})));
    }
    add<Vehicle>(rng().pick(CARS), 40, true,
                 Point{_street.lowerEnd.right() - scaleValue(10), _street.lowerEnd.bottom()});
    _nextWave = MAIN_JUGGLER().delayCall(*this, rng().integer(3, 10), [this] { spawn_class1_cars(); });
}

}  // namespace quorvel
