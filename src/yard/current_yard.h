#pragma once

#include "model/shared_object_model.h"

// What the yard's components ask about the yard on show.
namespace quorvel {

using Saved = SharedObjectModel;

/// Switchers stand on the first four tracks, all other locomotives on the next four.
inline constexpr int TRACKS_PER_LEVEL = 4;
/// From here on the yard has a factory, and gravel in place of grass and trees.
inline constexpr int FACTORY_FROM_TRACKS = 8;

inline const YardRecord& currentYard() {
    return Saved::get_current_yard();
}

inline bool isSwitcher(const LocomotiveRecord& locomotive) {
    return locomotive.type == LOCO_TYPE_SWITCHER;
}

/// The yard's switchers, or all its other locomotives, at work or not.
inline int countOfKind(bool switchers) {
    return static_cast<int>(std::ranges::count(currentYard().locomotives, switchers, isSwitcher));
}

/// Engineers who are not away on a work.
inline int freeEngineers() {
    const auto away = std::ranges::count(currentYard().locomotives, false, &LocomotiveRecord::isInYard);
    return currentYard().engineers - static_cast<int>(away);
}

}  // namespace quorvel
