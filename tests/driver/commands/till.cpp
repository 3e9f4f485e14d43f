/*
 * Notes how far the saved coins and stars moved at each announced change, keeping the last balance
 * seen so that every entry is a difference.
 */
#include "driver/commands/till.h"

#include "model/saved/progress_store.h"
#include "model/shared_object_model.h"

namespace quorvel {

Till::Till() : _coins(SharedObjectModel::get_coins()), _stars(SharedObjectModel::get_stars()) {
    ProgressStore::getInstance().onBalanceChange(*this, [this] { note(); });
}

std::vector<Till::Entry> Till::takeEntries() {
    return std::exchange(_entries, {});
}

void Till::note() {
    const int coins = SharedObjectModel::get_coins();
    const int stars = SharedObjectModel::get_stars();
    // Going from 100 coins to 70 notes -30 and leaves 70 for the next comparison.
    _entries.push_back({coins - std::exchange(_coins, coins), stars - std::exchange(_stars, stars)});
}

}  // namespace quorvel
