#include "platform/store/database_copy.h"

#include "platform/store/save_paths.h"
#include "platform/store/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace chaman {
namespace {

// The whole database in one step of the backup.
constexpr int allPages = -1;

bool syncToDisk(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

/// An unfinished copy goes with everything that SQLite may have put beside it: a copy of a save in the log journal
/// is in that mode too until it is switched back.
void removeWithJournals(const std::filesystem::path& file) {
    std::error_code error;
    for (const std::filesystem::path& each : {file, logOf(file), journalOf(file), sharedIndexOf(file)}) {
        std::filesystem::remove(each, error);
    }
}

bool copyInto(sqlite3* source, const std::filesystem::path& target) {
    SqliteDatabase copy(target);
    // The copy is a new file that nobody reads until it is renamed, so it needs no journal while it is filled, and
    // while it passes through the log journal, no shared index beside it.
    if (!copy.ok() ||
        !copy.run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF")) {
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source, "main");
    if (backup == nullptr) {
        return false;
    }
    const int stepped = sqlite3_backup_step(backup, allPages);
    const int finished = sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE && finished == SQLITE_OK && copy.run("PRAGMA journal_mode = DELETE");
}

} // namespace

bool copyDatabase(sqlite3* source, const std::filesystem::path& to) {
    std::filesystem::path temporary = to;
    temporary += ".new";
    // What a killed copy left would otherwise be replayed into this one.
    removeWithJournals(temporary);
    if (!copyInto(source, temporary) || !syncToDisk(temporary)) {
        removeWithJournals(temporary);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, to, error);
    if (error) {
        removeWithJournals(temporary);
        return false;
    }
    // The new name must reach the disk too, or a power cut could bring back the old file.
    syncToDisk(to.parent_path().empty() ? "." : to.parent_path());
    return true;
}

} // namespace chaman
