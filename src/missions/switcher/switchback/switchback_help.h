#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// Shows how the points are worked, over a dimmed scene, until "Got it" disposes it.
class SwitchbackHelp : public Sprite {
public:
    explicit SwitchbackHelp(std::function<void()> onGotIt);
};

}  // namespace quorvel
