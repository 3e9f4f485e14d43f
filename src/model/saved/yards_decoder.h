#pragma once

#include "model/saved/progress.h"
#include "model/saved/saved_value.h"

namespace quorvel {

/// Every yard that can still be read, with distinct names, distinct locomotive ids and possible counts.
Yards decodeYards(SavedValue list);

}  // namespace quorvel
