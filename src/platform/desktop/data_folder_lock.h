#pragma once

#include <filesystem>

namespace quorvel {

/// Keeps a second copy of the game off a data folder, for as long as it lives or its process does.
class DataFolderLock {
public:
    /// Creates the folder if need be.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Another copy of the game got there first: this one must not open the saved progress.
    bool isHeldByAnother() const { return _isHeldByAnother; }

private:
    int _descriptor = -1;
    bool _isHeldByAnother = false;
};

}  // namespace quorvel
