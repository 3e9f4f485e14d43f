#include "platform/desktop/progress_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using Condition = ProgressStorage::Condition;
using Rows = ProgressStorage::Rows;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Connection connect(const std::string& name, int flags, const char* fileSystem = nullptr) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(name.c_str(), &connection, flags, fileSystem);
    return {connection, sqlite3_close};
}

bool execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string columnText(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? text : "null";
}

bool writeRows(sqlite3* connection, const Rows& rows) {
    if (!execute(connection, "BEGIN IMMEDIATE")) return false;
    const Statement upsert =
        prepare(connection, "INSERT INTO progress VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    const auto writeRow = [&](const Rows::value_type& row) {
        sqlite3_reset(upsert.get());
        sqlite3_bind_text(upsert.get(), 1, row.first.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert.get(), 2, row.second.c_str(), -1, SQLITE_STATIC);
        return sqlite3_step(upsert.get()) == SQLITE_DONE;
    };
    if (upsert && std::ranges::all_of(rows, writeRow) && execute(connection, "COMMIT")) return true;
    execute(connection, "ROLLBACK");
    return false;
}

Condition conditionAfterFailure(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    // A plain error here means that the table or one of its columns is missing.
    const bool isDamaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return isDamaged ? Condition::damaged : Condition::inaccessible;
}

ProgressStorage::Contents readRows(sqlite3* connection) {
    const Statement check = prepare(connection, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return {conditionAfterFailure(connection)};
    if (columnText(check, 0) != "ok") return {Condition::damaged};

    const Statement select = prepare(connection, "SELECT key, value FROM progress");
    if (!select) return {conditionAfterFailure(connection)};
    Rows rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
        rows[columnText(select, 0)] = columnText(select, 1);
    if (step != SQLITE_DONE) return {conditionAfterFailure(connection)};
    return {Condition::sound, std::move(rows)};
}

/// The address under which SQLite reads a file without looking for a log beside it.
std::string immutableAddress(const fs::path& file) {
    std::string address = "file:";
    for (const unsigned char byte : file.string()) address += fmt::format("%{:02x}", byte);
    return address + "?immutable=1";
}

}  // namespace

ProgressStorage::Contents ProgressDatabase::read(const fs::path& file) {
    std::error_code error;
    if (fs::file_size(file, error) == 0) return {Condition::damaged};

    // A log is left by a game that was killed, and holds its latest commits. Unlocked and exclusive, SQLite
    // indexes it in memory instead of in one more file.
    const bool hasLog = fs::exists(file.string() + "-wal", error);
    const Connection connection =
        hasLog ? connect(file, SQLITE_OPEN_READONLY, "unix-none")
               : connect(immutableAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (sqlite3_errcode(connection.get()) != SQLITE_OK) return {Condition::inaccessible};
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return readRows(connection.get());
}

bool ProgressDatabase::create(const fs::path& file, const Rows& rows) {
    // The file gets its name only when it is complete, so a kill never leaves half of one.
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    Connection connection = connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const bool isWritten =
        execute(connection.get(),
                "PRAGMA journal_mode = MEMORY; CREATE TABLE progress(key TEXT PRIMARY KEY, value TEXT)") &&
        writeRows(connection.get(), rows);
    connection.reset();
    if (!isWritten) {
        fs::remove(draft, error);
        return false;
    }
    // An earlier file's log would be played back over the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, error);
    fs::rename(draft, file, error);
    return !error;
}

ProgressDatabase::ProgressDatabase(const fs::path& file) : _connection(connect(file, SQLITE_OPEN_READWRITE)) {
    // A commit is handed to the system but not flushed: a kill loses nothing, and a power cut at worst the
    // last moments. Checkpoints do flush, which takes milliseconds, so they are made rare.
    execute(_connection.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000");
}

bool ProgressDatabase::write(const Rows& rows) {
    return writeRows(_connection.get(), rows);
}

}  // namespace quorvel
