#include "platform/store/database_copy.h"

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

bool copyInto(sqlite3* source, const std::filesystem::path& target) {
    SqliteDatabase copy(target);
    // The copy is a new file that nobody reads until it is renamed, so it needs no journal while it is filled.
    if (!copy.ok() || !copy.run("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF")) {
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
    std::error_code error;
    std::filesystem::remove(temporary, error);
    if (!copyInto(source, temporary) || !syncToDisk(temporary)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, to, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // The new name must reach the disk too, or a power cut could bring back the old file.
    syncToDisk(to.parent_path().empty() ? "." : to.parent_path());
    return true;
}

} // namespace chaman
