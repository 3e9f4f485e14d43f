/*
 * Shows the configured credits sliding over a photo, with a button back to the main menu. The base
 * class gets the photo first, and building starts once it is known whether there is one.
 */
#include "screens/credits.h"

#include "model/navigator.h"
#include "screens/screen_parts.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr double BACK_TOP = 160;
constexpr double TEXT_POINTS = 38;
constexpr double TEXT_BELOW_MIDDLE = 200;
constexpr double SECONDS_PER_SCREEN_WIDTH = 10;

// Falls back to a default-made configuration while the model has none, so callers need no check.
Configuration configuration() {
    return model().config.value_or(Configuration());
}

}  // namespace

Credits::Credits() : APhotoScreen("Loading, please wait.", configuration().credits_photo, "pexels-1") {}

void Credits::build(bool hasPhoto) {
    // Without a photo nothing is built, and the player goes straight back to the menu.
    if (!hasPhoto) return game().setState(APP_STATE_MAIN_MENU);

    showHeader("Credits");
    auto& text =
        add<TextField>(configuration().credits, TextStyle{.size = scaleValue(TEXT_POINTS), .outline = true});
    text.alignCenterY(screenCenter().y + scaleValue(TEXT_BELOW_MIDDLE));
    // Empty credits have no width and nothing to move, so no animation is started.
    if (text.width() > 0) passAcrossScreen(text, SECONDS_PER_SCREEN_WIDTH).forever();

    addCenteredButton(*this, "Back", scaleValue(BACK_TOP), Button::SMALL).onClick(goTo(APP_STATE_MAIN_MENU));
}

}  // namespace quorvel
