#pragma once

#include "level/popup_layer.h"

namespace quorvel {

/// Whether an engineer is free. If none is, it tells the player.
bool requireFreeEngineer(PopupLayer& popups);

/// The first locomotive that stands in the yard, provided an engineer is free for it. Otherwise it tells the
/// player what is lacking and gives nothing.
std::optional<std::string> requireFreeEngine(PopupLayer& popups);

}  // namespace quorvel
