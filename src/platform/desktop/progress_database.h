#pragma once

#include <filesystem>
#include <memory>

#include "platform/progress_storage.h"

struct sqlite3;

namespace quorvel {

/// One SQLite file with the table `progress`, open for writing.
class ProgressDatabase {
public:
    /// Reads a file without changing it, also where nothing can be written.
    static ProgressStorage::Contents read(const std::filesystem::path& file);
    /// Makes a new file of the rows, in place of any that has its name.
    static bool create(const std::filesystem::path& file, const ProgressStorage::Rows& rows);

    /// Opens an existing file. If that fails, so does every write.
    explicit ProgressDatabase(const std::filesystem::path& file);

    /// All of the rows or none.
    bool write(const ProgressStorage::Rows& rows);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace quorvel
