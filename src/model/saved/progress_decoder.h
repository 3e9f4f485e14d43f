#pragma once

#include "model/saved/progress.h"
#include "platform/progress_storage.h"

namespace quorvel {

struct DecodedProgress {
    Progress progress;
    /// Some value was not as the game writes it.
    bool isDamaged = false;
};

/// Makes progress that can be played out of any rows at all. Where nothing can be made of a row, the same row
/// of `fallback` is tried before the default.
DecodedProgress decodeProgress(const ProgressStorage::Rows& rows, const ProgressStorage::Rows& fallback = {});

}  // namespace quorvel
