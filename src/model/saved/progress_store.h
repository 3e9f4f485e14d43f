#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/singleton.h"
#include "model/saved/progress.h"
#include "model/saved/progress_encoder.h"
#include "platform/progress_storage.h"

namespace quorvel {

/// Something about the saved progress that the player has to be told.
struct ProgressNotice {
    std::string_view title;
    std::string_view text;

    bool operator==(const ProgressNotice&) const = default;
};

inline constexpr ProgressNotice PROGRESS_NOT_SAVED{
    "Progress not saved",
    "Your progress could not be saved. The disk may be full, or the game's data folder read-only. What was "
    "saved before is safe, and the game will keep trying."};
inline constexpr ProgressNotice PROGRESS_INACCESSIBLE{
    "Progress not loaded",
    "Your saved game could not be opened. It has not been touched, and nothing you do now will be saved. "
    "Check "
    "the permissions of the game's data folder and start again."};
inline constexpr ProgressNotice PROGRESS_REPAIRED{"Saved game damaged",
                                                  "Some of your saved game could not be read. It was set "
                                                  "aside in the game's data folder, and you go on with "
                                                  "everything that could be recovered."};
inline constexpr ProgressNotice PROGRESS_RESTORED{"Saved game damaged",
                                                  "Your saved game could not be read and was set aside in "
                                                  "the game's data folder. You go on from a copy made "
                                                  "when the game last started."};
inline constexpr ProgressNotice PROGRESS_STARTED_ANEW{
    "Saved game damaged",
    "Your saved game could not be read and was set aside in the game's data folder. There was no copy to go "
    "back to, so a new game begins."};

/// Holds the player's progress for as long as the app runs, and writes every change through to the device.
/// The game reaches it through SharedObjectModel.
class ProgressStore : public Singleton<ProgressStore> {
public:
    using Tell = std::function<void(const ProgressNotice&)>;

    /// Loads the progress, recovering what it can. `tell` may be called from here on.
    explicit ProgressStore(
        ProgressStorage& storage, Tell tell = [](const ProgressNotice&) {});
    /// Gives changes that could not be written one last try.
    ~ProgressStore();

    const Progress& progress() const { return _progress; }

    /// Calls back after each commit that changed the coins or the stars, for as long as the owner lives.
    void onBalanceChange(const Owner& owner, std::function<void()> callback);

private:
    friend class SaveTransaction;

    struct Listener {
        Lifeline life;
        std::function<void()> callback;
    };

    void open();
    void recover(const ProgressStorage::Rows& readable, const ProgressNotice& notice);
    void commit();
    void announceBalances();

    ProgressStorage& _storage;
    Tell _tell;
    Progress _progress;
    ProgressEncoder _encoder;
    /// Changes that the device has not taken yet.
    ProgressStorage::Rows _unwritten;
    /// The player knows that writes fail, and is not told again until one has succeeded.
    bool _hasToldOfFailure = false;
    int _openTransactions = 0;
    std::vector<Listener> _listeners;
    std::pair<std::optional<int>, std::optional<int>> _announcedBalances;
};

/// Every change made while one of these lives is committed as one, when the outermost ends. Reads see the
/// changes at once.
class SaveTransaction {
public:
    SaveTransaction() { ++_store._openTransactions; }
    ~SaveTransaction() {
        if (--_store._openTransactions == 0) _store.commit();
    }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    /// The only way to change progress: `SaveTransaction()->isMute = true;` commits at the semicolon.
    Progress* operator->() const { return &_store._progress; }

private:
    ProgressStore& _store = ProgressStore::getInstance();
};

}  // namespace quorvel
