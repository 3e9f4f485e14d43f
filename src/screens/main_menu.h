#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// The hub of the game, which greets a new player with the story so far.
class MainMenu : public Sprite {
public:
    MainMenu();

private:
    /// Null when this copy of the game has no social page to show.
    DisplayObject* addSocialIcon(double centerX, double top);
    void showIntro(Sprite& choices, DisplayObject* social);
};

}  // namespace quorvel
