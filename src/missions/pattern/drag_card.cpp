/*
 * Turns touches into glides: a press lifts the card above its siblings, a move sends it after the
 * finger and a release sends it home. They share the one tween `_move`, so a new destination
 * replaces the last.
 */
#include "missions/pattern/drag_card.h"

#include "engine/display/sprite.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double FOLLOW_SECONDS = 0.2;

}  // namespace

DragCard::DragCard(std::string_view textureName, double widthInPoints, double secondsHome)
    : Picture(textureName, widthInPoints), _secondsHome(secondsHome) {
    onTouch([this](const Touch& touch) { handle(touch); });
}

void DragCard::setHome(Point home) {
    _home = home;
    setPosition(home);
}

void DragCard::handle(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        parent()->addChild(*this);
        if (onGrabbed) onGrabbed();
    } else if (touch.phase == TouchPhase::moved) {
        // A card of 40 by 30 with the finger at (200, 100) heads for (160, 70).
        follow(touch.position - Point{width(), height()}, FOLLOW_SECONDS);
        if (onMoved) onMoved();
    } else {
        follow(_home, _secondsHome);
        // Unlike the other two callbacks, this one must be set.
        onDropped();
    }
}

void DragCard::follow(Point place, double seconds) {
    MAIN_JUGGLER().add(_move.reset(*this, seconds)).moveTo(place);
}

}  // namespace quorvel
