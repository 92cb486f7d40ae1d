// A save that this run may read but not write, or not even read. Permissions bind only ordinary users, so each case
// plays in a child process that has become one.
#include "platform/store/store.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sys/resource.h>

namespace chaman {
namespace {

using Entries = std::map<std::string, Store::Value>;
namespace fs = std::filesystem;

// An integer and a string outside ASCII, so both types have to survive each case.
const Entries played{{"MoneyAmount", 4321}, {"user_name", std::string("رضا")}};

// The Store closes on return, so a caller may damage, lock or read the files straight away.
void writePlayed(const fs::path& save) {
    Store store(save);
    for (const auto& [key, value] : played) {
        store.set(key, value);
    }
    store.commit();
}

// A set, because the order in which a directory is listed is unspecified. Comparing two of them
// shows a file that was added as well as one that went.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

/// A run killed half-way through a change that had already reached the save's pages, in the rollback journal's
/// mode: the journal beside the save holds what the pages were.
void dieHalfWayThroughAChange(const fs::path& save) {
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    // The first insert commits by itself and adds about 270,000 bytes. The change after BEGIN has
    // no COMMIT, and a cache of one page forces SQLite to write its pages into the save early. A
    // reader that passed over the journal could find 1 as the money instead of 4321.
    sqlite3_exec(
        database,
        // Rows of bytes, which the game never writes and never reads, fill pages for the change to spill over.
        "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
        " INSERT INTO entries (key, value) SELECT 'old' || i, randomblob(900) FROM n;"
        "BEGIN; UPDATE entries SET value = 1 WHERE key = 'MoneyAmount'; DELETE FROM entries WHERE key LIKE 'old%';"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
        " INSERT INTO entries (key, value) SELECT 'new' || i, randomblob(900) FROM n;",
        nullptr, nullptr, nullptr);
    // Leaves without closing the database, which would roll the change back and remove the
    // journal. The status 0 tells the parent that this point was reached.
    std::_Exit(0);
}

// What is made read-only: the save, its folder, or the save together with the log or the rollback
// journal beside it.
enum class Lock { readOnlyFile, readOnlyFolder, readOnlyFileWithLog, readOnlyFileWithHalfAChange };

// Sets the permissions, or gives them back when locked is false, so both calls must name the same
// case.
void lock(const fs::path& save, Lock how, bool locked) {
    const fs::perms file = locked ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write;
    if (how == Lock::readOnlyFileWithLog) {
        fs::permissions(save.string() + "-wal", file);
    }
    if (how == Lock::readOnlyFileWithHalfAChange) {
        fs::permissions(save.string() + "-journal", file);
    }
    // In the folder case the save itself stays writable, but nothing can be created, renamed or
    // removed beside it. The folder keeps its execute bit, without which the files in it could not
    // be opened at all.
    if (how != Lock::readOnlyFolder) {
        fs::permissions(save, file);
    } else {
        fs::permissions(save.parent_path(),
                        locked ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    }
}

enum LockedStep { fine, cannotBecomeUser, notTold, notRead, touchedWhileLocked, neverCaughtUp };

// Runs in a child process and returns the first step that failed. The user has to change before
// anything is locked, since permissions do not hold root back.
int playOnALockedSave(const fs::path& save, Lock how) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecomeUser;
    }
    // Taken before the lock and before the Store opens, so that anything the Store adds, removes
    // or changes shows up below.
    const std::set<std::string> before = namesIn(save.parent_path());
    const std::string bytes = StoreFolder::bytes(save);
    lock(save, how, true);
    Store store(save);
    if (store.trouble() != Store::Trouble::readOnly) {
        return notTold;
    }
    Entries expected = played;
    // With half a change in the save, this asks for the money from before that change, 4321,
    // although the file can't be repaired.
    if (store.entries() != expected) {
        return notRead;
    }
    // The change lives only in memory for now: save and commit may fail to write it, but must not
    // lose it.
    store.setInt("GemAmount", 7);
    store.save();
    store.commit();
    // The names are compared as well as the bytes, as a log or a journal left beside the save
    // would not show in the save itself.
    if (StoreFolder::bytes(save) != bytes || namesIn(save.parent_path()) != before) {
        return touchedWhileLocked;
    }
    lock(save, how, false);
    // The same Store gets its second chance here, and has to write what it kept while the save was
    // locked.
    store.save();
    store.commit();
    return store.trouble() == Store::Trouble::none ? fine : neverCaughtUp;
}

class LockedSave : public testing::TestWithParam<Lock> {};

TEST_P(LockedSave, IsReadAndPlayedOnAndGetsThisRunsChangesOnceItCanBeWritten) {
    StoreFolder folder;
    if (GetParam() == Lock::readOnlyFileWithLog) {
        // A killed run: the coins are only in the log beside the save.
        {
            Store store(folder.save());
            // Closed normally, so the name is in the save itself before the killed run adds the
            // money to the log.
            store.setString("user_name", "رضا");
        }
        // The return type is spelled out because the lambda has no return statement and would
        // otherwise give void.
        ASSERT_EQ(inChild([&]() -> int {
                      Store store(folder.save());
                      store.setInt("MoneyAmount", 4321);
                      store.commit();
                      // Skips the destructor of the Store, which would close the save and could
                      // fold the log into it.
                      std::_Exit(0);
                  }),
                  0);
        // Checks the setup: without a log this case would be no different from the plain read-only
        // file.
        ASSERT_TRUE(fs::exists(folder.save().string() + "-wal"));
    } else {
        writePlayed(folder.save());
    }
    if (GetParam() == Lock::readOnlyFileWithHalfAChange) {
        ASSERT_EQ(inChild([&] {
                      dieHalfWayThroughAChange(folder.save());
                      // Reached only if the function above came back instead of ending the
                      // process, and then the check against 0 fails.
                      return 1;
                  }),
                  0);
        ASSERT_TRUE(fs::exists(folder.save().string() + "-journal"));
    }
    EXPECT_EQ(inChild([&] { return playOnALockedSave(folder.save(), GetParam()); }), fine);
    Entries expected = played;
    expected["GemAmount"] = 7;
    // Read by a new Store in the parent, so it is the disk that counts and not what the child had
    // in memory.
    EXPECT_EQ(Store(folder.save()).entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedSave,
                         testing::Values(Lock::readOnlyFile, Lock::readOnlyFolder, Lock::readOnlyFileWithLog,
                                         Lock::readOnlyFileWithHalfAChange));

enum class Hidden { unreadableFile, unreachableFolder, folderInItsPlace };

struct Unusable {
    const char* name;
    Hidden how;
    /// What the run says, and whether it shows the progress that its backup holds.
    Store::Trouble told;
    bool shown;
};

void PrintTo(const Unusable& unusable, std::ostream* out) {
    *out << unusable.name;
}

// These enumerators are unscoped and share the namespace with those of the other step enums, hence
// a different name here for the same failure.
enum UnreadStep { kept, cannotBecome, notSaid, notShown, overwritten };

// Hides the save, plays beside it, then brings it within reach again while the same Store is still
// open. The Store may not take that as leave to write over progress it never read.
int playBesideAnUnusableSave(const fs::path& save, const Unusable& unusable) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecome;
    }
    // The folder is hidden for the unreachable folder. In the case of a folder in the save's place
    // no permission changes, and setting the old ones again below has no effect.
    const fs::path hidden = unusable.how == Hidden::unreadableFile ? save : save.parent_path();
    const fs::perms open = fs::status(hidden).permissions();
    if (unusable.how == Hidden::folderInItsPlace) {
        // The real save is kept under another name, and an empty folder takes its path.
        fs::rename(save, save.string() + ".elsewhere");
        fs::create_directory(save);
    } else {
        fs::permissions(hidden, fs::perms::none);
    }
    Store store(save);
    if (store.trouble() != unusable.told) {
        return notSaid;
    }
    if (store.entries() != (unusable.shown ? played : Entries{})) {
        return notShown;
    }
    store.setInt("MoneyAmount", 2500);
    store.setString("user_name", "تازه");
    store.commit();
    fs::permissions(hidden, open);
    // The hidden file or folder can be used again from here on. Each of the 120 commits carries a
    // new value, so each has something to write and could overwrite the save.
    for (int frame = 0; frame < 120; ++frame) {
        store.setInt("frame", frame);
        store.commit();
    }
    store.save();
    store.commit();
    // A run that showed the backup may not lay what it spent over the save, nor one that started from nothing.
    const Store::Trouble still = unusable.shown ? unusable.told : Store::Trouble::unreadable;
    return store.trouble() == still ? kept : overwritten;
}

class UnreadSave : public testing::TestWithParam<Unusable> {};

TEST_P(UnreadSave, ShowsWhatItsBackupHoldsAndIsNeverOverwritten) {
    StoreFolder folder;
    writePlayed(folder.save());
    const fs::path backup = folder.save().string() + ".backup";
    const std::string bytes = StoreFolder::bytes(folder.save());
    const std::string backupBytes = StoreFolder::bytes(backup);
    EXPECT_EQ(inChild([&] { return playBesideAnUnusableSave(folder.save(), GetParam()); }), kept);
    // Comparing inside EXPECT_TRUE keeps the binary content of the files out of a failure message.
    EXPECT_TRUE(StoreFolder::bytes(backup) == backupBytes) << "the backup was written over";
    if (GetParam().how == Hidden::folderInItsPlace) {
        // Also needed for the next step, as fs::remove takes away only an empty folder. The real
        // save then returns to its path for the last checks.
        EXPECT_TRUE(fs::is_empty(folder.save())) << "the folder was written into";
        fs::remove(folder.save());
        fs::rename(folder.save().string() + ".elsewhere", folder.save());
    }
    EXPECT_TRUE(StoreFolder::bytes(folder.save()) == bytes) << "the save was written over";
    // The money is 4321 again and not the 2500 of the child, whose changes are given up to keep
    // the save.
    EXPECT_EQ(Store(folder.save()).entries(), played);
}

// The last row shows nothing, because the backup lies in the same folder as the save and is out of
// reach with it.
const Unusable unusables[] = {
    {"an unreadable file", Hidden::unreadableFile, Store::Trouble::shownFromBackup, true},
    {"a folder in its place", Hidden::folderInItsPlace, Store::Trouble::shownFromBackup, true},
    // Nothing in it can be seen, a save or its backup: it is told as a folder that cannot be written.
    {"an unreachable folder", Hidden::unreachableFolder, Store::Trouble::cannotWrite, false},
};

INSTANTIATE_TEST_SUITE_P(Hidings, UnreadSave, testing::ValuesIn(unusables), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

enum DamagedStep { repaired, cannotBecomeOne, notPlayedFromBackup, notRepaired };

int playADamagedSaveInALockedFolder(const fs::path& save) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecomeOne;
    }
    // Locked before the Store opens: the damaged file can then be neither renamed nor replaced,
    // and the entries can come only from the backup.
    fs::permissions(save.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    Store store(save);
    if (store.trouble() != Store::Trouble::cannotWrite || store.entries() != played) {
        return notPlayedFromBackup;
    }
    store.setInt("GemAmount", 7);
    store.commit();
    fs::permissions(save.parent_path(), fs::perms::owner_all);
    store.save();
    store.commit();
    // The trouble changes from cannotWrite to restoredFromBackup only when the repair has been
    // made on disk.
    return store.trouble() == Store::Trouble::restoredFromBackup ? repaired : notRepaired;
}

TEST(DamagedSave, InAFolderThatCannotBeWrittenIsPlayedOnFromItsBackupAndRepairedOnceItCan) {
    StoreFolder folder;
    writePlayed(folder.save());
    StoreFolder::write(folder.save(), std::string(9000, 'x'));
    EXPECT_EQ(inChild([&] { return playADamagedSaveInALockedFolder(folder.save()); }), repaired);
    Entries expected = played;
    expected["GemAmount"] = 7;
    EXPECT_EQ(Store(folder.save()).entries(), expected);
}

enum LimitStep { caughtUp, notToldAtStart, notReadAtStart, notToldInPlay, notCaughtUp };

/// Plays under a file-size limit smaller than the save's first page of log, then with the limit lifted. The limit
/// binds root too, so no other user is needed.
int playUnderAFileSizeLimit(const fs::path& save, bool wasPlayed) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t lifted = limit.rlim_cur;
    // One page of log needs more than this: a header of 32 bytes, a frame header of 24 and the
    // page of 4096 make 4152.
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Store store(save);
    // A save already made is opened, as reading it writes nothing; a new one cannot be made.
    if (store.trouble() != (wasPlayed ? Store::Trouble::none : Store::Trouble::cannotWrite)) {
        return notToldAtStart;
    }
    if (store.entries() != (wasPlayed ? played : Entries{})) {
        return notReadAtStart;
    }
    // About 90,000 bytes of new text, far beyond the limit, so the commit below cannot succeed.
    for (int i = 0; i < 100; ++i) {
        store.setString("note" + std::to_string(i), std::string(900, 'n'));
    }
    store.setInt("GemAmount", 7);
    store.save();
    store.commit();
    if (store.trouble() != Store::Trouble::cannotWrite) {
        return notToldInPlay;
    }
    limit.rlim_cur = lifted;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    store.save();
    store.commit();
    return store.trouble() == Store::Trouble::none ? caughtUp : notCaughtUp;
}

// The parameter tells whether a save was played and closed before the limit is set.
class SizeLimitedSave : public testing::TestWithParam<bool> {};

TEST_P(SizeLimitedSave, IsAFullDiskThatIsToldAndCaughtUpOnceTheLimitIsLifted) {
    StoreFolder folder;
    if (GetParam()) {
        writePlayed(folder.save());
    }
    EXPECT_EQ(inChild([&] { return playUnderAFileSizeLimit(folder.save(), GetParam()); }), caughtUp);
    Store store(folder.save());
    EXPECT_EQ(store.getInt("GemAmount"), 7);
    // The last note, at its full length, shows that the changes made under the limit were written
    // whole.
    EXPECT_EQ(store.getString("note99").size(), 900U);
    // A fresh save never had this key, so it reads as 0.
    EXPECT_EQ(store.getInt("MoneyAmount"), GetParam() ? 4321 : 0);
    for (const std::string& name : namesIn(folder.folder())) {
        EXPECT_EQ(name.find(".new"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(FreshAndPlayed, SizeLimitedSave, testing::Bool());

} // namespace
} // namespace chaman
