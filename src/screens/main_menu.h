#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// The hub of the game, which greets a new player with the story so far.
class MainMenu : public Sprite {
public:
    MainMenu();

private:
    void showIntro(Sprite& choices, DisplayObject& social);
};

}  // namespace quorvel
