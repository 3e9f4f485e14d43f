#include "missions/road_switcher/locomotive_caption.h"

#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double FLOAT_HEIGHT = 200;
/// The least rise that still reads as one.
constexpr double LEAST_RISE = 60;
/// Between a caption and what it keeps clear of.
constexpr double FLOAT_GAP = 20;

}  // namespace

LocomotiveCaption::LocomotiveCaption(const ATrain& train, std::string_view message)
    : TextField(message, outlinedText(18)), _locomotiveBottom(train.view.screenBounds().bottom()) {
    alignCenterX(train.x + train.view.width() / 2);
    // The longer a locomotive, the higher its middle lies above the train's origin.
    alignBottom(train.y + train.view.y / 2);
}

Tween& LocomotiveCaption::floatAway(double seconds, std::initializer_list<Rect> overhead) {
    const Rect start = screenBounds();
    double rise = std::min(scaleValue(FLOAT_HEIGHT), start.y - scaleValue(FLOAT_GAP));
    for (const Rect& box : overhead) {
        const bool isOverhead = box.x < start.right() && box.right() > start.x && box.y < start.bottom();
        if (isOverhead) rise = std::min(rise, start.y - box.bottom() - scaleValue(FLOAT_GAP));
    }
    if (rise < scaleValue(LEAST_RISE)) {
        y = _locomotiveBottom + scaleValue(FLOAT_GAP);
        rise = -std::min(scaleValue(FLOAT_HEIGHT), screenHeight() - scaleValue(FLOAT_GAP) - y - height());
    }
    return MAIN_JUGGLER().tween(*this, seconds).moveBy({0, -rise}).fadeTo(0);
}

}  // namespace quorvel
