#include "platform/store/save_reading.h"

#include "platform/store/save_header.h"
#include "platform/store/save_paths.h"
#include "platform/store/sqlite_database.h"

#include <climits>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <system_error>

namespace chaman {
namespace {

/// Reads a row's value, or nothing for what this game never writes (a fraction, bytes, a number out of range).
std::optional<Store::Value> valueOf(const SqliteStatement& rows) {
    if (rows.columnType(1) == SQLITE_TEXT) {
        return rows.columnText(1);
    }
    const long long number = rows.columnInteger(1);
    if (rows.columnType(1) == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<SaveFile::Entries> readWhole(SqliteDatabase& database) {
    const std::optional<long long> version = database.integer("PRAGMA user_version");
    if (!database.ok() || !version || *version > saveFormatVersion || !isWhole(database)) {
        return std::nullopt;
    }
    SaveFile::Entries entries;
    // A database that never got its table is a first run whose first write never happened.
    if (*version < saveFormatVersion && !database.integer("SELECT 1 FROM sqlite_schema WHERE name = 'entries'")) {
        return database.ok() ? std::optional(entries) : std::nullopt;
    }
    return readRows(database, entries) ? std::optional(std::move(entries)) : std::nullopt;
}

/// A folder of its own under the temporary folder, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "chaman-read-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, error);
        }
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Reads a save whose log or rollback journal is left beside it, from a copy of the three, so that the log's
/// last changes are read or the journal's half-made change is undone there and not in the save.
std::optional<SaveFile::Entries> readCopyWithJournals(const std::filesystem::path& file) {
    const TemporaryFolder folder;
    if (folder.path().empty()) {
        return std::nullopt;
    }
    const std::filesystem::path copy = folder.path() / file.filename();
    std::error_code error;
    // The copies take the save's permissions, and a journal is undone only in a file that may be written.
    const auto copyWritable = [&error](const std::filesystem::path& from, const std::filesystem::path& to) {
        if (!error) {
            std::filesystem::copy_file(from, to, error);
        }
        if (!error) {
            std::filesystem::permissions(to, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                         error);
        }
    };
    copyWritable(file, copy);
    for (const auto& beside : {logOf, journalOf}) {
        if (isThere(beside(file))) {
            copyWritable(beside(file), beside(copy));
        }
    }
    if (error) {
        return std::nullopt;
    }
    SqliteDatabase database(copy);
    return database.ok() ? readWhole(database) : std::nullopt;
}

} // namespace

bool isWhole(SqliteDatabase& database) {
    const std::optional<std::string> verdict = database.text("PRAGMA integrity_check");
    return verdict && *verdict == "ok";
}

bool readRows(SqliteDatabase& database, SaveFile::Entries& entries) {
    SqliteStatement rows(database.handle(), "SELECT key, value FROM entries");
    if (!rows.prepared()) {
        database.check(SQLITE_CORRUPT);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = rows.step()) == SQLITE_ROW) {
        if (std::optional<Store::Value> value = valueOf(rows)) {
            entries.insert_or_assign(rows.columnText(0), std::move(*value));
        }
    }
    return database.check(result);
}

std::optional<SaveFile::Entries> readWithoutWriting(const std::filesystem::path& file) {
    if (isThere(logOf(file)) || isThere(journalOf(file))) {
        return readCopyWithJournals(file);
    }
    SqliteDatabase database(file, SqliteDatabase::Access::frozen);
    return database.ok() ? readWhole(database) : std::nullopt;
}

} // namespace chaman
