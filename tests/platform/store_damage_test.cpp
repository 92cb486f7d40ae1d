/*
 * Damages or removes a save that a Store wrote, opens it again, and checks what the new Store
 * reports, what it holds and what it leaves on disk. Both parameterised suites write 600 entries,
 * apply one row of a table and reopen: beside a whole backup all entries must come back, while a
 * damaged save without one gives an empty Store. Damaged bytes are kept under numbered names. Two
 * further tests cover a restore with no room for its copy, and damage that also hits the backup.
 * The Store that wrote the save is closed by its scope before the files are touched.
 */
#include "platform/store/store.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>

namespace chaman {
namespace {

using Entries = std::map<std::string, Store::Value>;

// Enough rows for a file of several pages, so that it can be cut between and inside them.
Entries manyEntries() {
    // Gives the same 600 entries on each call, 300 integers and 300 strings of 40 letters, so a
    // test can call it again for its expected value.
    Entries entries;
    for (int i = 0; i < 300; ++i) {
        entries.emplace("item" + std::to_string(i), i);
        entries.emplace("note" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    }
    return entries;
}

void writeAll(Store& store, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        store.set(key, value);
    }
    store.commit();
}

// The cuts and the overwriting below are aligned to this: 2 * pageSize ends exactly at byte 8192,
// between the second and the third page.
constexpr std::size_t pageSize = 4096;

struct Damage {
    const char* name;
    // Takes the bytes of the whole save and gives those written back in their place.
    std::function<std::string(std::string)> apply;
    // An empty file with no backup beside it is a save whose first write never happened, not a damaged one.
    Store::Trouble withoutBackup = Store::Trouble::startedAfresh;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing row instead
// of the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The cut inside a page stays off a boundary whatever the number of pages: half of a whole number
// of pages is a multiple of 2048, and the 123 moves off it. A file of 40960 bytes is cut at 20603,
// five pages and 123 bytes.
const Damage damages[] = {
    {"not a database", [](const std::string&) { return std::string(9000, 'x'); }},
    {"cut to nothing", [](const std::string&) { return std::string(); }, Store::Trouble::none},
    {"cut inside the first page", [](const std::string& bytes) { return bytes.substr(0, 300); }},
    {"cut inside a page", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2 + 123); }},
    {"cut between pages", [](const std::string& bytes) { return bytes.substr(0, 2 * pageSize); }},
    {"a page overwritten",
     [](std::string bytes) {
         // Only the second page changes. The length and the first page, with the database header,
         // stay as they were, so neither gives the damage away.
         bytes.replace(pageSize, pageSize, std::string(pageSize, '\x5a'));
         return bytes;
     }},
};

class StoreDamage : public ::testing::TestWithParam<Damage> {
protected:
    /// Writes a save with its backup, damages the save and gives the damaged bytes.
    std::string damagedSave(bool keepBackup) {
        {
            // Closed before its file is read, since rows may otherwise still be only in the log
            // beside the save.
            Store store(folder_.save());
            writeAll(store, manyEntries());
        }
        const std::string whole = StoreFolder::bytes(folder_.save());
        // Guards the table: with more than four pages, the cut after two loses data and the page
        // that is overwritten exists.
        EXPECT_GT(whole.size(), 4 * pageSize);
        if (!keepBackup) {
            std::filesystem::remove(backup());
        }
        std::string damaged = GetParam().apply(whole);
        StoreFolder::write(folder_.save(), damaged);
        return damaged;
    }
    std::filesystem::path backup() const { return folder_.folder() / "save.db.backup"; }
    std::filesystem::path aside(int n) const { return folder_.folder() / ("save.db.damaged-" + std::to_string(n)); }

    StoreFolder folder_;
};

// The second opening must report no trouble, so the restore has to leave a whole save on disk and
// not just entries in memory.
TEST_P(StoreDamage, IsSetAsideAndTheBackupTakesItsPlace) {
    const std::string damaged = damagedSave(true);
    {
        Store store(folder_.save());
        EXPECT_EQ(store.trouble(), Store::Trouble::restoredFromBackup);
        EXPECT_EQ(store.entries(), manyEntries());
        // No commit follows: the entry has to reach the disk as the Store goes out of scope.
        store.setInt("after", 1);
    }
    // Holds for the save cut to nothing too: beside a backup the empty file counts as damaged, and
    // is set aside with its zero bytes.
    EXPECT_EQ(StoreFolder::bytes(aside(1)), damaged);
    Store store(folder_.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
    EXPECT_EQ(store.getInt("after"), 1);
    EXPECT_EQ(store.getInt("item299"), 299);
}

TEST_P(StoreDamage, WithNoBackupIsSetAsideAndTheGameStartsAfresh) {
    const std::string damaged = damagedSave(false);
    {
        Store store(folder_.save());
        EXPECT_EQ(store.trouble(), GetParam().withoutBackup);
        EXPECT_TRUE(store.entries().empty());
        store.setInt("after", 1);
    }
    // The row cut to nothing expects no trouble here, so no file set aside is asked for.
    if (GetParam().withoutBackup == Store::Trouble::startedAfresh) {
        EXPECT_EQ(StoreFolder::bytes(aside(1)), damaged);
    }
    Store store(folder_.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
    EXPECT_EQ(store.entries(), (Entries{{"after", 1}}));
}

// GoogleTest allows no spaces in test names: "cut between pages" becomes "cut_between_pages".
INSTANTIATE_TEST_SUITE_P(Damages, StoreDamage, ::testing::ValuesIn(damages), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// Acts on the folder and not on bytes, as these cases move the save or change what lies beside it.
struct Loss {
    const char* name;
    std::function<void(const StoreFolder&)> apply;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

const Loss losses[] = {
    {"removed", [](const StoreFolder& folder) { std::filesystem::remove(folder.save()); }},
    // A kill between the two steps of a repair: the damaged save is moved away, and the backup not yet copied.
    {"set aside by a repair that never finished",
     [](const StoreFolder& folder) { std::filesystem::rename(folder.save(), folder.folder() / "save.db.damaged-1"); }},
    {"removed from beside its log",
     [](const StoreFolder& folder) {
         std::filesystem::remove(folder.save());
         StoreFolder::write(folder.folder() / "save.db-wal", std::string(5000, 'w'));
     }},
    // A first run killed before it made its table, beside a backup that it never took.
    {"a database without the table",
     [](const StoreFolder& folder) {
         std::filesystem::remove(folder.save());
         sqlite3* database = nullptr;
         // Opening alone writes no page. The switch to WAL makes SQLite write the header, which
         // leaves a valid database without a table.
         sqlite3_open(folder.save().c_str(), &database);
         sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
         sqlite3_close(database);
     }},
};

class LostSave : public ::testing::TestWithParam<Loss> {
protected:
    StoreFolder folder_;
};

TEST_P(LostSave, ComesBackFromItsBackupWhichKeepsThePlayersProgress) {
    {
        Store store(folder_.save());
        writeAll(store, manyEntries());
    }
    GetParam().apply(folder_);
    {
        Store store(folder_.save());
        EXPECT_EQ(store.trouble(), Store::Trouble::restoredFromBackup);
        EXPECT_EQ(store.entries(), manyEntries());
        store.setInt("after", 1);
    }
    Entries expected = manyEntries();
    expected["after"] = 1;
    // This temporary Store is closed at the end of the statement, before the save is removed
    // below.
    EXPECT_EQ(Store(folder_.save()).entries(), expected);
    // The backup that the next loss falls back on holds it all as well.
    std::filesystem::remove(folder_.save());
    Store store(folder_.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::restoredFromBackup);
    EXPECT_EQ(store.entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Losses, LostSave, ::testing::ValuesIn(losses), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// The child process gives one of these back as an int, so the parent's single check tells which
// step failed.
enum RestoreStep { restored, notPlayedOn, backupTouched, neverRestored };

/// Restores a damaged save under a file-size limit too small for the copy, then with the limit lifted.
int restoreWithoutRoom(const StoreFolder& folder) {
    const std::string backup = StoreFolder::bytes(folder.folder() / "save.db.backup");
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 2 * pageSize;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Opened after the limit is set, so the restore that opening attempts already meets it: 8192
    // bytes are less than the save needs.
    Store store(folder.save());
    if (store.trouble() != Store::Trouble::cannotWrite || store.entries() != manyEntries()) {
        return notPlayedOn;
    }
    store.setInt("after", 1);
    store.save();
    store.commit();
    // While the copy does not fit, the backup is the only whole copy of the progress on disk, so
    // saving may not change a byte of it.
    if (StoreFolder::bytes(folder.folder() / "save.db.backup") != backup) {
        return backupTouched;
    }
    limit.rlim_cur = unlimited;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The same Store has to finish the restore here, without being opened again.
    store.save();
    store.commit();
    return store.trouble() == Store::Trouble::restoredFromBackup ? restored : neverRestored;
}

TEST(StoreDamageWithoutRoom, PlaysOnFromTheBackupAndRestoresItOnceTheCopyFits) {
    StoreFolder folder;
    {
        Store store(folder.save());
        writeAll(store, manyEntries());
    }
    StoreFolder::write(folder.save(), std::string(9000, 'x'));
    // The limit holds for a whole process, so it is set in a child and ends with it.
    EXPECT_EQ(inChild([&] { return restoreWithoutRoom(folder); }), restored);
    Entries expected = manyEntries();
    expected["after"] = 1;
    EXPECT_EQ(Store(folder.save()).entries(), expected);
    // The attempts that failed may not leave a half-written copy behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.folder())) {
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
    }
}

TEST(StoreDamageTwice, KeepsEveryDamagedFileAndADamagedBackupToo) {
    StoreFolder folder;
    {
        Store store(folder.save());
        store.setInt("coins", 5);
    }
    StoreFolder::write(folder.save(), "first damage, not a database at all, and long enough for a header......"
                                      "................................................................");
    EXPECT_EQ(Store(folder.save()).trouble(), Store::Trouble::restoredFromBackup);
    // Each damage has bytes of its own, so the checks below can tell which file was kept under
    // which number.
    StoreFolder::write(folder.save(), std::string(200, 's'));
    StoreFolder::write(folder.folder() / "save.db.backup", std::string(200, 'b'));
    {
        Store store(folder.save());
        EXPECT_EQ(store.trouble(), Store::Trouble::startedAfresh);
        EXPECT_TRUE(store.entries().empty());
    }
    EXPECT_EQ(StoreFolder::bytes(folder.folder() / "save.db.damaged-1").substr(0, 12), "first damage");
    EXPECT_EQ(StoreFolder::bytes(folder.folder() / "save.db.damaged-2"), std::string(200, 's'));
    // Damaged backups are numbered apart from damaged saves: this is the first of its kind, though
    // two saves were set aside already.
    EXPECT_EQ(StoreFolder::bytes(folder.folder() / "save.db.backup.damaged-1"), std::string(200, 'b'));
    // A save that is gone, beside a damaged backup.
    std::filesystem::remove(folder.save());
    StoreFolder::write(folder.folder() / "save.db.backup", std::string(200, 'c'));
    EXPECT_EQ(Store(folder.save()).trouble(), Store::Trouble::startedAfresh);
    EXPECT_EQ(StoreFolder::bytes(folder.folder() / "save.db.backup.damaged-2"), std::string(200, 'c'));
}

} // namespace
} // namespace chaman
