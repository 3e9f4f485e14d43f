#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace quorvel {

/// Writes down every change of the saved coins and stars, one line for each that the progress announces.
class Till : public Owner {
public:
    struct Entry {
        int coins = 0;
        int stars = 0;
    };

    /// Listens to the progress of the game that runs now.
    Till();

    /// What has come in since the last call.
    std::vector<Entry> takeEntries();

private:
    void note();

    int _coins;
    int _stars;
    std::vector<Entry> _entries;
};

}  // namespace quorvel
