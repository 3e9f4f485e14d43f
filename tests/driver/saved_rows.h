#pragma once

#include "model/saved/progress_decoder.h"
#include "model/saved/progress_encoder.h"

namespace quorvel {

inline ProgressStorage::Rows rowsOf(const Progress& progress) {
    ProgressStorage::Rows rows;
    ProgressEncoder().addChanges(progress, rows);
    return rows;
}

/// Whether the next start would find these rows undamaged, and make exactly this progress of them.
inline bool readsBackAs(const ProgressStorage::Rows& rows, const Progress& progress) {
    const DecodedProgress decoded = decodeProgress(rows);
    bool isSame = true;
    forEachKey([&](std::string_view, const auto& read, const auto& held) { isSame &= read == held; },
               decoded.progress, progress);
    return isSame && !decoded.isDamaged;
}

}  // namespace quorvel
