#pragma once

#include "engine/animation/tween.h"
#include "model/app_state.h"
#include "widgets/button.h"

// What several screens share. Positions and results are in pixels.
namespace quorvel {

/// A button centred across the screen.
Button& addCenteredButton(Sprite& parent, std::string_view caption, double top,
                          const Button::Look& look = Button::LARGE);

/// Lifts a button that would reach the bottom edge of a short screen.
void keepOnScreen(Button& button);

/// The wide panel in the middle of the screen, with its title. Gives its bounds.
Rect addReadingPanel(Sprite& parent, std::string_view title, double fontSize);

/// The action of a button that leads to another screen.
std::function<void()> goTo(AppState state);

/// The action of a button that opens a web page.
std::function<void()> openPage(std::string address);

/// Sends a line of text in at the right edge and on until it is a screen's width beyond the left.
Tween& passAcrossScreen(TextField& text, double secondsPerScreenWidth);

}  // namespace quorvel
