/*
 * Each tick the picture copies its body's place and angle, and the same call counts how long the
 * car has stayed put, which hasComeToGrief() then judges.
 */
#include "missions/switcher/switchback/freight_car.h"

#include "engine/animation/animatable.h"
#include "model/model_locator.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double WIDTH = 120;
constexpr double WHEELS_BELOW_BODY = 5;

constexpr double ABYSS = 700;
constexpr double RESTING_RADIUS = 10;
constexpr int WEDGED_TICKS = 5 * TICKS_PER_SECOND;

}  // namespace

FreightCarBox2D::FreightCarBox2D(SwitchbackPhysics& physics, int number)
    : _physics(physics), _number(number) {
    touchable = false;
    auto& view = add<Picture>("freight-car", WIDTH);
    view.alignCenterX(0);
    view.alignBottom(scaleValue(WHEELS_BELOW_BODY));
    _physics.release(_number);
    // Puts the picture in place at once instead of leaving it at the layer's origin until the next
    // tick.
    followBody();
}

void FreightCarBox2D::followBody() {
    const Point place = _physics.positionOf(_number);
    setPosition(scaleValue(place));
    rotation = _physics.angleOf(_number);

    // Only a move of more than 10 points from the resting place clears the count, so jitter does
    // not.
    ++_ticksAtRest;
    if ((place - _restingPlace).length() <= RESTING_RADIUS) return;
    _restingPlace = place;
    _ticksAtRest = 0;
}

bool FreightCarBox2D::hasComeToGrief() const {
    return _physics.positionOf(_number).y >= ABYSS || _ticksAtRest >= WEDGED_TICKS;
}

}  // namespace quorvel
