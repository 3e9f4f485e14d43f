/*
 * Gives the screens shared ways to place a button, a titled panel or a passing text, and to make
 * tap handlers. The handlers keep their own copy of the state or address, so they may run long
 * after the call that made them.
 */
#include "screens/screen_parts.h"

#include "engine/runtime.h"
#include "model/navigator.h"
#include "platform/platform.h"
#include "widgets/layout.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

constexpr double SHORT_SCREEN_MARGIN = 50;
constexpr double PANEL_WIDTH = 500;
constexpr double TITLE_TOP = 30;
/// One line, clear of the panel's frame.
constexpr Size TITLE_BOX{460, 36};

}  // namespace

Button& addCenteredButton(Sprite& parent, std::string_view caption, double top, const Button::Look& look) {
    auto& button = parent.add<Button>(caption, look);
    button.alignCenterX(screenCenter().x);
    button.alignTop(top);
    return button;
}

void keepOnScreen(Button& button) {
    if (button.bounds().bottom() >= screenHeight())
        button.alignBottom(screenHeight() - scaleValue(SHORT_SCREEN_MARGIN));
}

Rect addReadingPanel(Sprite& parent, std::string_view title, double fontSize) {
    auto& panel = parent.add<Picture>("popup-bg", PANEL_WIDTH);
    panel.centerOn(screenCenter());

    const TextStyle style{.size = fontSize, .vertical = Align::start, .shrinkToFit = true};
    // Centred, the 460-point box leaves 20 points of the panel free on each side.
    auto& heading = parent.add<TextField>(title, style, scaledSize(TITLE_BOX.width, TITLE_BOX.height));
    heading.alignCenterX(screenCenter().x);
    heading.y = panel.y + scaleValue(TITLE_TOP);
    return panel.bounds();
}

std::function<void()> goTo(AppState state) {
    return [state] { game().setState(state); };
}

std::function<void()> openPage(std::string address) {
    return [address = std::move(address)] { platform().browser.open(address); };
}

Tween& passAcrossScreen(TextField& text, double secondsPerScreenWidth) {
    text.x = screenWidth();
    // The time follows the text's width, not the distance. At 6 seconds a text two screens wide
    // moves for 12, though it covers four screen widths.
    const double seconds = text.width() / screenWidth() * secondsPerScreenWidth;
    return frameClock().tween(text, seconds).to(text.x, -(text.width() + screenWidth()));
}

}  // namespace quorvel
