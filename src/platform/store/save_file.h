#pragma once

#include "platform/store/store.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chaman {

class FileLock;
class SqliteDatabase;

/// The save on disk: one SQLite table of keys and values, a backup beside it, and what to do when either is damaged.
/// Nothing here throws; what goes wrong is told by the results.
class SaveFile {
public:
    using Entries = std::map<std::string, Store::Value, std::less<>>;
    /// One key's new value, or nothing when the key has gone.
    using Change = std::pair<std::string, std::optional<Store::Value>>;

    explicit SaveFile(std::filesystem::path file);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    /// Backs up what was written since the last backup.
    ~SaveFile();

    /// Opens the file and reads it into entries. On none, restoredFromBackup or startedAfresh the file is open;
    /// readOnly has read it without opening it; readOnly and cannotWrite may pass on a later try; newerVersion, inUse
    /// and unreadable leave the file as it was for good.
    Store::Trouble open(Entries& entries);
    bool isOpen() const;

    /// Writes a frame's changes, after emptying the table if wipe is set, as one transaction: all of it or none.
    bool write(bool wipe, const std::vector<Change>& changes);

private:
    struct Connection;
    enum class Attach { opened, damaged, newer, busy, noRoom, failed };

    Attach attach(Entries& entries);
    /// Reads a save that is there but cannot be opened for writing.
    Store::Trouble readLocked(Entries& entries) const;
    /// Reads, without writing anything, the save that this run may not use, or else its backup: the player's progress
    /// is shown even when it cannot be played on. Gives the trouble to tell.
    Store::Trouble readBeside(Entries& entries, Store::Trouble trouble) const;
    bool readBackup(Entries& entries) const;
    /// Whether the backup is whole and holds a game; keeps it open for restore() if so, and sets it aside if damaged.
    bool backupHoldsProgress();
    /// What to tell, and what to show, when the file could not be opened.
    Store::Trouble notOpened(Attach attached, Entries& entries) const;
    /// Opens a save that is not there: from its backup if it has one. Nothing if the file is to be made afresh;
    /// lostBackup tells whether a damaged backup was set aside on the way.
    std::optional<Store::Trouble> openMissing(Entries& entries, bool& lostBackup);
    /// Copies the backup into the save's place and opens it. Until the copy can be made, the backup is read instead.
    Store::Trouble restore(Entries& entries);
    bool backUp();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<SqliteDatabase> backupConnection_;
    std::chrono::steady_clock::time_point lastBackup_;
    bool unbackedWrites_ = false;
    /// Whether the last attach found a database without the table and made it.
    bool madeTable_ = false;
};

} // namespace chaman
