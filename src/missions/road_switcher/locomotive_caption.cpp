#include "missions/road_switcher/locomotive_caption.h"

#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double FLOAT_HEIGHT = 200;

}  // namespace

LocomotiveCaption::LocomotiveCaption(const ATrain& train, std::string_view message)
    : TextField(message, outlinedText(18)) {
    alignCenterX(train.x + train.view.width() / 2);
    // The longer a locomotive, the higher its middle lies above the train's origin.
    alignBottom(train.y + train.view.y / 2);
}

Tween& LocomotiveCaption::floatAway(double seconds) {
    return MAIN_JUGGLER().tween(*this, seconds).moveBy({0, -scaleValue(FLOAT_HEIGHT)}).fadeTo(0);
}

}  // namespace quorvel
