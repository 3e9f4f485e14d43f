#pragma once

#include "engine/display/sprite.h"
#include "yard/maps/timed_work.h"

// What the destination map's panel says. Each replaces what it said before.
namespace quorvel {

/// Until a marker is touched.
void showNoWork(Sprite& panel, std::string_view locomotiveName);
void showWork(Sprite& panel, const TimedWork& work);
void showChestRun(Sprite& panel, const TimedWork& work);

}  // namespace quorvel
