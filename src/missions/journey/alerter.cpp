/*
 * The constructor does everything: it starts the sound and the countdown to `onIgnored`, then
 * builds the panel. `disarm` stops only the countdown and `silence` only the sound.
 */
#include "missions/journey/alerter.h"

#include "engine/display/quad.h"
#include "model/shared_object_model.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr Size PANEL{300, 100};
constexpr double PANEL_TOP = 130;
constexpr Color PANEL_COLOR = 0xFF0000;
constexpr double RIM_WIDTH = 4;
constexpr double HELP_GAP = 20;
constexpr double SECONDS_TO_ANSWER = 20;

constexpr std::string_view HELP =
    "This is ALERTER – a safety system ensuring that\n"
    "the engineer doesn’t fall asleep inside the engine.\n"
    "If you notice and hear ALERTER, press the button.";

}  // namespace

Alerter::Alerter(std::function<void()> onIgnored)
    : _alerterChannel(playSound("sub alert", {.loops = 10})),
      _check(MAIN_JUGGLER().delayCall(*this, SECONDS_TO_ANSWER, std::move(onIgnored))) {
    auto& panel = add<Quad>(scaledSize(PANEL.width, PANEL.height), PANEL_COLOR);
    panel.alignCenterX(screenCenter().x);
    panel.y = scaleValue(PANEL_TOP);
    const Rect rim = panel.bounds().grown(scaleValue(RIM_WIDTH));
    add<Quad>(rim.size(), GOLD).setPosition(rim.topLeft());
    // The rim needs the panel's final bounds and so is added after it; adding the panel again
    // lifts it back above the rim.
    addChild(panel);
    // Set on the whole sprite, so the rim and the caption answer too.
    onTap([this] {
        playSound("pop_02e");
        dispose();
    });

    auto& caption = add<TextField>("ALERTER", TextStyle{.size = scaleValue(33)});
    caption.centerOn(panel.bounds().center());
    // Half a second down and half back makes one pulse a second.
    MAIN_JUGGLER().tween(caption, 0.5).fadeTo(0.6).reverse().forever();

    // The explanation comes last because every later alert leaves here.
    if (SharedObjectModel::test_and_set(EIGHTH_HTP)) return;
    auto& help = add<TextField>(HELP, outlinedText(18));
    help.alignCenterX(screenCenter().x);
    help.y = panel.bounds().bottom() + scaleValue(HELP_GAP);
}

}  // namespace quorvel
