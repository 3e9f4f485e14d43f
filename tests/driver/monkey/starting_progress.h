#pragma once

#include "driver/headless_app.h"

namespace quorvel {

/// Saves, by chance, the progress of someone who has played for a while or for years: yards at any stage,
/// locomotives at home and away, and upgrades and contracts that fall due sooner or later.
void arrangeRandomProgress(HeadlessApp& app);

}  // namespace quorvel
