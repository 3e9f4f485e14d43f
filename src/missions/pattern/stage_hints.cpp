/*
 * Builds captioned pointers and a dragging hand that remove themselves when their tween ends.
 * TapHint and RedLineHint must place the pointer before they call point(), which lays out the
 * caption from the pointer's bounds and bobs it from where it stands.
 */
#include "missions/pattern/stage_hints.h"

#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double DRAG_SECONDS = 1.5;
constexpr double FIGURE_WIDTH = 200;
constexpr double FIGURE_ABOVE_LINE = 20;
constexpr double ARROW_INDENT = 10;
/// From the screen's right edge.
constexpr double CAPTION_MARGIN = 10;

/// Captions the pointer and bobs it. The whole hint goes when the bobbing ends.
void point(Sprite& hint, DisplayObject& pointer, std::string_view caption, const Bobbing& bobbing) {
    hint.touchable = false;
    auto& text = hint.add<TextField>(caption, outlinedText(18));
    text.alignCenterX(pointer.bounds().center().x);
    // Has to follow the centring, and can only pull the text left: on a screen 480 wide at scale
    // 1, a caption 120 wide starts at 350 at most.
    text.x = std::min(text.x, screenWidth() - text.width() - scaleValue(CAPTION_MARGIN));
    text.y = pointer.bounds().bottom() + scaleValue(bobbing.captionGap);

    Tween& tween = MAIN_JUGGLER().tween(pointer, bobbing.seconds).moveBy({0, -scaleValue(bobbing.rise)});
    // Ten runs of 0.5 seconds, the default, keep a hint up for about 5 seconds; FLICKING lasts
    // about 4.
    tween.repeat(bobbing.runs).onComplete([&hint] { hint.dispose(); });
    if (bobbing.swingsBack) tween.reverse();
}

}  // namespace

TapHint::TapHint(Point place, std::string_view caption, const Bobbing& bobbing) {
    auto& hand = add<Picture>(HintHand::NAME, HAND_WIDTH);
    hand.setPosition(place);
    point(*this, hand, caption, bobbing);
}

DragHint::DragHint(Point from, Point to, int runs) {
    touchable = false;
    add<Picture>(HintHand::NAME, TapHint::HAND_WIDTH);
    // The sprite itself travels with the hand at its origin, so both points are in the parent's
    // coordinates.
    setPosition(from);
    MAIN_JUGGLER().tween(*this, DRAG_SECONDS).moveTo(to).repeat(runs).thenDispose();
}

RedLineHint::RedLineHint(const Rect& line, std::string_view figure, double arrowWidth) {
    auto& shunter = add<Picture>(figure, FIGURE_WIDTH);
    shunter.x = line.x;
    shunter.alignBottom(line.y - scaleValue(FIGURE_ABOVE_LINE));

    auto& arrow = add<Picture>("arrow-htp", arrowWidth);
    arrow.setPosition({line.x + scaleValue(ARROW_INDENT), line.bottom()});
    point(*this, arrow, "Stop before the red line", {});
}

}  // namespace quorvel
