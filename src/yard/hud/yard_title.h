#pragma once

#include "engine/display/sprite.h"
#include "widgets/picture.h"

namespace quorvel {

/// The yard's name on its bar, and the arrow to the next owned yard.
class YardTitle : public Sprite {
public:
    YardTitle();

    /// A tap on it opens the state map.
    Picture& titleBar;
};

}  // namespace quorvel
