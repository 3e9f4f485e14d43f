#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/progress_database.h"
#include "platform/progress_storage.h"

namespace quorvel {

/// Saved progress in a data folder: GAME.sqlite, its copy GAME.last-good.sqlite, and a folder damaged-N for
/// each store that was set aside. Hold the folder's DataFolderLock while using it.
class SqliteStorage final : public ProgressStorage {
public:
    explicit SqliteStorage(const std::filesystem::path& folder);

    Contents load() override;
    bool commit(const Rows& rows) override;
    void keepCopy() override;
    Rows loadCopy() override;
    void setAside(const Rows& replacement) override;

private:
    bool openForWriting();
    bool copyDamagedFiles() const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _copy;
    std::optional<ProgressDatabase> _database;
    /// What the file has to be made of before it is written to: it is missing, or waits to be set aside.
    std::optional<Rows> _newFileRows;
    /// The file is damaged and has not been put away yet.
    bool _holdsDamagedFile = false;
    bool _isInaccessible = false;
};

}  // namespace quorvel
