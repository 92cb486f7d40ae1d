#include "platform/store/save_file.h"

#include "platform/store/database_copy.h"
#include "platform/store/file_lock.h"
#include "platform/store/save_header.h"
#include "platform/store/save_paths.h"
#include "platform/store/save_reading.h"
#include "platform/store/set_aside.h"
#include "platform/store/sqlite_database.h"

#include <csignal>
#include <sqlite3.h>
#include <system_error>

namespace chaman {
namespace {

// A backup is made on opening, on closing and during play, but never more often than this while the game runs,
// and on opening only if the last one is older: copying is cheap, yet not something for every frame.
constexpr auto backupInterval = std::chrono::minutes(5);

// The log journal (WAL) with a full sync: a frame's commit appends its pages to the log and syncs once, where a
// rollback journal would sync the journal and then the file. A kill at any moment leaves a log whose last whole
// commit marks its end, so the next start sees whole frames only, and a commit that returned is on the disk.
// The exclusive locking mode needs no shared-memory file beside the save, and keeps out a second copy of the game
// even if it got past the lock file.
constexpr const char* openingPragmas = "PRAGMA locking_mode = EXCLUSIVE";
constexpr const char* journalPragma = "PRAGMA journal_mode = WAL";
constexpr const char* syncPragma = "PRAGMA synchronous = FULL";
// The value column has no type, so each value keeps the type it was written with. Keys compare byte for byte.
constexpr const char* createTable = "BEGIN;"
                                    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
                                    " WITHOUT ROWID;"
                                    "PRAGMA user_version = 1;"
                                    "COMMIT";
static_assert(saveFormatVersion == 1, "createTable writes the format version");

bool isEmptyFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) == 0 && !error;
}

bool isStale(const std::filesystem::path& backup) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(backup, error);
    return error || std::filesystem::file_time_type::clock::now() - written >= backupInterval;
}

} // namespace

struct SaveFile::Connection {
    explicit Connection(const std::filesystem::path& file) : database(file) {}
    void prepare() {
        upsert.emplace(database.handle(), "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
        erase.emplace(database.handle(), "DELETE FROM entries WHERE key = ?1");
        wipe.emplace(database.handle(), "DELETE FROM entries");
    }
    bool prepared() const { return upsert->prepared() && erase->prepared() && wipe->prepared(); }
    bool run(SqliteStatement& statement) {
        const bool done = database.check(statement.step());
        statement.reset();
        return done;
    }

    SqliteDatabase database;
    std::optional<SqliteStatement> upsert;
    std::optional<SqliteStatement> erase;
    std::optional<SqliteStatement> wipe;
};

SaveFile::SaveFile(std::filesystem::path file)
    : file_(std::move(file)), backup_(withSuffix(file_, ".backup")), lastBackup_(std::chrono::steady_clock::now()) {
    // A file-size limit would end the game at the first write beyond it. Ignored, the limit fails that write
    // instead, and the save is told as a full disk is, and written once it can be.
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        std::signal(SIGXFSZ, SIG_IGN);
    }
}

SaveFile::~SaveFile() {
    if (unbackedWrites_) {
        backUp();
    }
}

bool SaveFile::isOpen() const {
    return connection_ != nullptr;
}

Store::Trouble SaveFile::open(Entries& entries) {
    using Trouble = Store::Trouble;
    if (!lock_ || lock_->outcome() == FileLock::Outcome::unavailable) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        lock_ = std::make_unique<FileLock>(withSuffix(file_, ".lock"));
        if (lock_->outcome() == FileLock::Outcome::taken) {
            return readBeside(entries, Trouble::inUse);
        }
    }
    HeaderVerdict verdict = inspectHeader(file_);
    if (verdict == HeaderVerdict::newer) {
        return Trouble::newerVersion;
    }
    if (verdict == HeaderVerdict::hidden) {
        return readBeside(entries, Trouble::unreadable);
    }
    // A backup is only ever made from a file with a table in it, so an empty file beside one has been cut short.
    if (verdict == HeaderVerdict::missing && isEmptyFile(file_) && isThere(backup_)) {
        verdict = HeaderVerdict::damaged;
    }
    bool lostBackup = false;
    if (verdict == HeaderVerdict::missing && !isThere(file_)) {
        if (const std::optional<Trouble> done = openMissing(entries, lostBackup)) {
            return *done;
        }
    }
    Attach attached = verdict == HeaderVerdict::damaged ? Attach::damaged : attach(entries);
    Trouble trouble = lostBackup && attached == Attach::opened ? Trouble::startedAfresh : Trouble::none;
    if (attached == Attach::damaged) {
        connection_.reset();
        entries.clear();
        if (!setAside(file_)) {
            // Played on from the backup until the damaged file can be moved.
            readBackup(entries);
            return Trouble::cannotWrite;
        }
        if (backupHoldsProgress()) {
            return restore(entries);
        }
        trouble = Trouble::startedAfresh;
        attached = attach(entries);
    }
    // A first run killed before its table was made cannot have been what the backup was made from.
    if (attached == Attach::opened && trouble == Trouble::none && madeTable_ && backupHoldsProgress()) {
        connection_.reset();
        return restore(entries);
    }
    if (attached != Attach::opened) {
        entries.clear();
        return notOpened(attached, entries);
    }
    if (isStale(backup_)) {
        backUp();
    }
    return trouble;
}

Store::Trouble SaveFile::notOpened(Attach attached, Entries& entries) const {
    using Trouble = Store::Trouble;
    switch (attached) {
    case Attach::newer:
        return Trouble::newerVersion;
    case Attach::busy:
        return readBeside(entries, Trouble::inUse);
    case Attach::noRoom: {
        // The save is read as it is, and written once there is room.
        const Trouble read = readLocked(entries);
        return read == Trouble::readOnly ? Trouble::cannotWrite : read;
    }
    case Attach::failed:
        return readLocked(entries);
    case Attach::opened:
    case Attach::damaged:
        break;
    }
    return Trouble::cannotWrite;
}

std::optional<Store::Trouble> SaveFile::openMissing(Entries& entries, bool& lostBackup) {
    // Journals without their file would be replayed into the new one.
    if ((isThere(logOf(file_)) || isThere(journalOf(file_))) && !setAside(file_)) {
        return Store::Trouble::cannotWrite;
    }
    // A save that is gone, or was set aside by a repair that never finished, comes back from its backup.
    const bool backedUp = isThere(backup_);
    if (backupHoldsProgress()) {
        return restore(entries);
    }
    // Its backup was damaged and is set aside too: the game starts afresh, and says so.
    lostBackup = backedUp && !isThere(backup_);
    return std::nullopt;
}

Store::Trouble SaveFile::restore(Entries& entries) {
    entries.clear();
    if (!copyDatabase(backupConnection_->handle(), file_)) {
        // No room for the copy: the backup is played on as it is, and copied once there is.
        backupConnection_.reset();
        readBackup(entries);
        return Store::Trouble::cannotWrite;
    }
    backupConnection_.reset();
    switch (attach(entries)) {
    case Attach::opened:
        return Store::Trouble::restoredFromBackup;
    case Attach::busy:
        return readBeside(entries, Store::Trouble::inUse);
    default:
        entries.clear();
        return Store::Trouble::cannotWrite;
    }
}

Store::Trouble SaveFile::readBeside(Entries& entries, Store::Trouble trouble) const {
    std::optional<Entries> read =
        inspectHeader(file_) == HeaderVerdict::sound ? readWithoutWriting(file_) : std::nullopt;
    if (read) {
        entries = std::move(*read);
        return trouble;
    }
    if (readBackup(entries)) {
        return trouble == Store::Trouble::inUse ? trouble : Store::Trouble::shownFromBackup;
    }
    return trouble;
}

bool SaveFile::readBackup(Entries& entries) const {
    if (inspectHeader(backup_) != HeaderVerdict::sound) {
        return false;
    }
    std::optional<Entries> read = readWithoutWriting(backup_);
    if (!read || read->empty()) {
        return false;
    }
    entries = std::move(*read);
    return true;
}

Store::Trouble SaveFile::readLocked(Entries& entries) const {
    // With no file there is nothing to lose, and the first write that works makes it.
    if (inspectHeader(file_) == HeaderVerdict::missing) {
        return Store::Trouble::cannotWrite;
    }
    std::optional<Entries> read = readWithoutWriting(file_);
    if (!read) {
        return readBeside(entries, Store::Trouble::unreadable);
    }
    entries = std::move(*read);
    return Store::Trouble::readOnly;
}

SaveFile::Attach SaveFile::attach(Entries& entries) {
    auto connection = std::make_unique<Connection>(file_);
    SqliteDatabase& database = connection->database;
    const auto failure = [&database] {
        switch (database.code()) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Attach::damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Attach::busy;
        case SQLITE_FULL:
            return Attach::noRoom;
        case SQLITE_IOERR:
            // A write cut short by a file-size limit is a full disk as well; other errors of the disk are not.
            return sqlite3_extended_errcode(database.handle()) == SQLITE_IOERR_WRITE ? Attach::noRoom : Attach::failed;
        default:
            return Attach::failed;
        }
    };
    if (!database.ok() || !database.run(openingPragmas)) {
        return failure();
    }
    const std::optional<long long> version = database.integer("PRAGMA user_version");
    if (!version) {
        return failure();
    }
    if (*version > saveFormatVersion) {
        return Attach::newer;
    }
    const std::optional<std::string> journal = database.text(journalPragma);
    if (!journal || *journal != "wal" || !database.run(syncPragma)) {
        return failure();
    }
    if (!isWhole(database)) {
        // An answer other than "ok" is damage found; no answer at all is judged by its error.
        return database.ok() ? Attach::damaged : failure();
    }
    madeTable_ = *version < saveFormatVersion;
    if (madeTable_ && !database.run(createTable)) {
        const Attach failed = failure();
        database.run("ROLLBACK");
        return failed;
    }
    // A database of the right version without this table is not a save of this game, and reads as damaged.
    if (!readRows(database, entries)) {
        return failure();
    }
    connection->prepare();
    if (!connection->prepared()) {
        return Attach::damaged;
    }
    connection_ = std::move(connection);
    return Attach::opened;
}

bool SaveFile::backupHoldsProgress() {
    backupConnection_.reset();
    if (!isThere(backup_)) {
        return false;
    }
    if (inspectHeader(backup_) == HeaderVerdict::sound) {
        auto backup = std::make_unique<SqliteDatabase>(backup_);
        const std::optional<long long> version = backup->integer("PRAGMA user_version");
        if (backup->run(openingPragmas) && isWhole(*backup) && version && *version <= saveFormatVersion) {
            const std::optional<long long> rows = backup->integer("SELECT count(*) FROM entries");
            if (rows && *rows > 0) {
                backupConnection_ = std::move(backup);
                return true;
            }
            if (rows) {
                return false;
            }
        }
    }
    // A damaged backup is kept as well, rather than replaced by the next one.
    setAside(backup_);
    return false;
}

bool SaveFile::write(bool wipe, const std::vector<Change>& changes) {
    if (!connection_) {
        return false;
    }
    Connection& connection = *connection_;
    bool written = connection.database.run("BEGIN IMMEDIATE");
    if (written && wipe) {
        written = connection.run(*connection.wipe);
    }
    for (const auto& [key, value] : changes) {
        if (!written) {
            break;
        }
        SqliteStatement& statement = value ? *connection.upsert : *connection.erase;
        statement.bind(1, key);
        if (const int* number = value ? std::get_if<int>(&*value) : nullptr) {
            statement.bind(2, static_cast<long long>(*number));
        } else if (const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
            statement.bind(2, *text);
        }
        written = connection.run(statement);
    }
    written = written && connection.database.run("COMMIT");
    if (!written) {
        // A failed commit may leave its transaction open; nothing of it may stay.
        if (!sqlite3_get_autocommit(connection.database.handle())) {
            connection.database.run("ROLLBACK");
        }
        return false;
    }
    unbackedWrites_ = true;
    if (std::chrono::steady_clock::now() - lastBackup_ >= backupInterval) {
        backUp();
    }
    return true;
}

bool SaveFile::backUp() {
    if (!connection_ || !isWhole(connection_->database) || !copyDatabase(connection_->database.handle(), backup_)) {
        return false;
    }
    lastBackup_ = std::chrono::steady_clock::now();
    unbackedWrites_ = false;
    return true;
}

} // namespace chaman
