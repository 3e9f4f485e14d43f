/*
 * Shows the current yard's name and state on a bar and, with two or more yards owned, an arrow
 * that steps through them. The text is set once; a tap on the arrow saves the next yard as current
 * and enters the railyard state again.
 */
#include "yard/hud/yard_title.h"

#include "model/navigator.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr Point BAR_PLACE{20, 70};
constexpr Size TEXT_BOX{256, 36};
constexpr double TEXT_DROP = 5;
constexpr double ARROW_GAP = 20;

void goToNextYard() {
    playSound("reveal_bright_01");
    const Yards& yards = Saved::get_yards_collection();
    // The current yard must be in the collection. After the last yard comes the first: of three,
    // the third leads back to the first.
    const auto next = std::next(std::ranges::find(yards, currentYard().name, &YardRecord::name));
    Saved::set_current_yard((next == yards.end() ? yards.front() : *next).name);
    game().setState(APP_STATE_RAILYARD);
}

}  // namespace

YardTitle::YardTitle() : titleBar(add<Picture>("home-yard-title", 300)) {
    titleBar.name = "titleBar";
    titleBar.setPosition(scaleValue(BAR_PLACE));
    const Rect bar = titleBar.bounds();

    const TextStyle style{.size = evenSize(18), .shrinkToFit = true};
    auto& text = add<TextField>(currentYard().name + ", " + currentYard().state, style,
                                scaledSize(TEXT_BOX.width, TEXT_BOX.height));
    text.name = "yard-title";
    text.centerOn(bar.center() + Point{0, scaleValue(TEXT_DROP)});

    if (Saved::get_yards_collection().size() < 2) return;
    auto& arrow = add<Picture>("button-right", 50);
    arrow.x = bar.right() + scaleValue(ARROW_GAP);
    arrow.alignCenterY(bar.center().y);
    arrow.onTap(goToNextYard);
}

}  // namespace quorvel
