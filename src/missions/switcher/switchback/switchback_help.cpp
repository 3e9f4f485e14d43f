/*
 * Stacks a clip, the instructions and a button over a dimmed screen. Each is placed from the one
 * above it, so they have to be laid out from the top down. The button removes the help before it
 * calls the function it was given.
 */
#include "missions/switcher/switchback/switchback_help.h"

#include "engine/display/quad.h"
#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double DIM_ALPHA = 0.5;
constexpr double CLIP_WIDTH = 200;
constexpr double CLIP_LIFT = 60;
constexpr double GAP = 20;

constexpr std::string_view INSTRUCTIONS =
    "Your task is to move the carriages downwards using the force of gravitation.\n"
    "First, you need to switch the points downwards (green light is activated) and then,\n"
    "once a carriage moves to a neighboring track, switch the points upwards\n"
    "(red light is activated) to allow the carriage to continue moving.";

// The gap is measured once, from the bounds that `above` has at this moment, so `above` must
// already have its text or picture and its final place.
void placeBelow(DisplayObject& object, const DisplayObject& above) {
    object.alignCenterX(screenCenter().x);
    object.alignTop(above.bounds().bottom() + scaleValue(GAP));
}

}  // namespace

SwitchbackHelp::SwitchbackHelp(std::function<void()> onGotIt) {
    add<Quad>(screenSize(), BLACK, DIM_ALPHA);
    auto& clip = MAIN_JUGGLER().add(add<Clip>("htp-sgr-", 1, CLIP_WIDTH));
    clip.centerOn(screenCenter() - Point{0, scaleValue(CLIP_LIFT)});

    auto& text = add<TextField>(INSTRUCTIONS, outlinedText(18));
    placeBelow(text, clip);

    auto& button = add<Button>("Got it");
    placeBelow(button, text);
    button.onTap([this, onGotIt = std::move(onGotIt)] {
        dispose();
        onGotIt();
    });
}

}  // namespace quorvel
