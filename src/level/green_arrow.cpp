#include "level/green_arrow.h"

#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double CORNER_MARGIN = 100;
constexpr Point PULSE_FORWARD{-35, 26};
constexpr double PULSE_SECONDS = 1.5;

}  // namespace

GreenArrow::GreenArrow(Direction direction) : _direction(direction) {
    auto& picture = add<Picture>("green-arrow", 100);
    if (direction == Direction::backward) {
        picture.alignPivot({1, 1});
        picture.setScale(-picture.scaleX);
    }
    _home = corner();
    touchable = false;
    visible = false;
}

Point GreenArrow::corner() const {
    return {scaleValue(CORNER_MARGIN), screenHeight() - height() - scaleValue(CORNER_MARGIN)};
}

void GreenArrow::show(Point place) {
    hide();
    _home = place;
    setPosition(place);
    alpha = 1;
    visible = true;
    const Point slide = TrackDiagonal::towards(_direction, scaleValue(PULSE_FORWARD));
    MAIN_JUGGLER().tween(*this, PULSE_SECONDS).moveBy(slide).fadeTo(0).forever();
}

void GreenArrow::hide() {
    MAIN_JUGGLER().removeTweens(*this);
    visible = false;
}

}  // namespace quorvel
