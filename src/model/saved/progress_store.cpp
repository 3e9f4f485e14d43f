/*
 * Holds the progress of the running game between the storage and its users. Opening picks the best
 * readable rows, and each commit encodes the changes, writes them and announces new balances. Rows
 * wait in _unwritten until a write succeeds.
 */
#include "model/saved/progress_store.h"

#include "model/saved/progress_decoder.h"

namespace quorvel {

ProgressStore::ProgressStore(ProgressStorage& storage, Tell tell)
    : _storage(storage), _tell(std::move(tell)) {
    open();
    // Set here because not every way of opening commits; otherwise the first commit could announce
    // balances that had not changed.
    _announcedBalances = {_progress.coins, _progress.stars};
}

// A last try for rows that earlier commits failed to write.
ProgressStore::~ProgressStore() {
    if (!_unwritten.empty()) _storage.commit(_unwritten);
}

void ProgressStore::open() {
    using enum ProgressStorage::Condition;
    const auto [condition, rows] = _storage.load();
    if (condition == damaged) {
        const auto copy = _storage.loadCopy();
        return recover(copy, copy.empty() ? PROGRESS_STARTED_ANEW : PROGRESS_RESTORED);
    }
    // Nothing is committed here, and later failures to save stay untold until a write has
    // succeeded.
    if (condition == inaccessible) {
        _progress = decodeProgress(_storage.loadCopy()).progress;
        _hasToldOfFailure = true;
        return _tell(PROGRESS_INACCESSIBLE);
    }

    auto decoded = decodeProgress(rows);
    if (decoded.isDamaged) return recover(rows, PROGRESS_REPAIRED);
    _progress = std::move(decoded.progress);
    commit();
    // The copy is renewed only after undamaged rows were loaded and every change was written.
    if (_unwritten.empty()) _storage.keepCopy();
}

void ProgressStore::recover(const ProgressStorage::Rows& readable, const ProgressNotice& notice) {
    _progress = decodeProgress(readable, _storage.loadCopy()).progress;
    _encoder.addChanges(_progress, _unwritten);
    // This must come before commit, which clears the rows once they are written.
    _storage.setAside(_unwritten);
    _tell(notice);
    commit();
}

void ProgressStore::commit() {
    _encoder.addChanges(_progress, _unwritten);
    if (_unwritten.empty()) return;

    // After a failure the rows stay and merge with later changes, the newer value of a key
    // winning. Only the first failure in a row is told.
    if (_storage.commit(_unwritten)) {
        _unwritten.clear();
        _hasToldOfFailure = false;
    } else if (!std::exchange(_hasToldOfFailure, true)) {
        _tell(PROGRESS_NOT_SAVED);
    }
    announceBalances();
}

void ProgressStore::onBalanceChange(const Owner& owner, std::function<void()> callback) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.life.isAlive(); });
    _listeners.push_back({owner.lifeline(), std::move(callback)});
}

void ProgressStore::announceBalances() {
    const std::pair balances{_progress.coins, _progress.stars};
    // The new balances are stored before the callbacks run, so one that commits does not announce
    // them again.
    if (std::exchange(_announcedBalances, balances) == balances) return;
    // A callback may add listeners, so this walks a copy.
    for (const auto& [life, callback] : std::vector(_listeners)) {
        // Checked at each turn, as an earlier callback may have ended this owner's life.
        if (life.isAlive()) callback();
    }
}

}  // namespace quorvel
