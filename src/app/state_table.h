#pragma once

#include "engine/display/sprite.h"
#include "model/app_state.h"

namespace quorvel {

/// Adds the screen or level of a state to the holder.
void buildState(AppState state, Sprite& holder);

}  // namespace quorvel
