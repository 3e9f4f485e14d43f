#include "platform/desktop/sqlite_storage.h"

#include <fmt/format.h>

namespace quorvel {

namespace fs = std::filesystem;

SqliteStorage::SqliteStorage(const fs::path& folder)
    : _folder(folder), _file(folder / "GAME.sqlite"), _copy(folder / "GAME.last-good.sqlite") {}

ProgressStorage::Contents SqliteStorage::load() {
    _database.reset();
    std::error_code error;
    if (fs::symlink_status(_file, error).type() == fs::file_type::not_found) {
        _newFileRows.emplace();
        return {};
    }
    Contents contents = ProgressDatabase::read(_file);
    _isInaccessible = contents.condition == Condition::inaccessible;
    return contents;
}

bool SqliteStorage::commit(const Rows& rows) {
    if (openForWriting() && _database->write(rows)) return true;
    // A connection made while the folder was read-only stays so, and the next try needs a new one.
    _database.reset();
    return false;
}

void SqliteStorage::keepCopy() {
    // Closing folds the log into the file, and keeps two connections from sharing it.
    _database.reset();
    const Contents contents = ProgressDatabase::read(_file);
    if (contents.condition == Condition::sound) ProgressDatabase::create(_copy, contents.rows);
    openForWriting();
}

ProgressStorage::Rows SqliteStorage::loadCopy() {
    return ProgressDatabase::read(_copy).rows;
}

void SqliteStorage::setAside(const Rows& replacement) {
    _database.reset();
    _holdsDamagedFile = true;
    _newFileRows = replacement;
    openForWriting();
}

bool SqliteStorage::openForWriting() {
    if (_isInaccessible) return false;
    if (_holdsDamagedFile && !copyDamagedFiles()) return false;
    _holdsDamagedFile = false;

    if (_newFileRows) {
        std::error_code ignored;
        fs::create_directories(_folder, ignored);
        if (!ProgressDatabase::create(_file, *_newFileRows)) return false;
        _newFileRows.reset();
    }
    if (!_database) _database.emplace(_file);
    return true;
}

// Copied rather than moved: a kill between a move and the new file would look like a new installation.
bool SqliteStorage::copyDamagedFiles() const {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = _folder / fmt::format("damaged-{}", ++number);
    } while (fs::exists(aside, error));
    if (!fs::create_directory(aside, error)) return false;

    for (const char* suffix : {"", "-wal"}) {
        const fs::path source = _file.string() + suffix;
        if (fs::exists(source, error) && !fs::copy_file(source, aside / source.filename(), error)) {
            fs::remove_all(aside, error);
            return false;
        }
    }
    return true;
}

}  // namespace quorvel
