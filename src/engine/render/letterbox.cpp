/*
 * Fits a screen of an allowed shape into an area and centres it there.
 */
#include "engine/render/letterbox.h"

namespace quorvel {
namespace {

constexpr double NARROWEST_SHAPE = 4.0 / 3;
constexpr double WIDEST_SHAPE = 20.0 / 9;

}  // namespace

Size playableScreen(Size area) {
    // Each side is limited by the other: 1000 by 1000 becomes 1000 by 750, and 2400 by 1000
    // becomes 2222 by 1000.
    return {std::min(area.width, std::round(area.height * WIDEST_SHAPE)),
            std::min(area.height, std::round(area.width / NARROWEST_SHAPE))};
}

Rect letterboxed(Size screen, Size area) {
    return Rect::at(
        {std::floor((area.width - screen.width) / 2), std::floor((area.height - screen.height) / 2)}, screen);
}

}  // namespace quorvel
