#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// An essay on the railroads of the United States, to scroll through.
class History : public Sprite {
public:
    History();
};

}  // namespace quorvel
