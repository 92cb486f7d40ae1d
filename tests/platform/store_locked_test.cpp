// A save that this run may read but not write, or not even read. Permissions bind only ordinary users, so each case
// plays in a child process that has become one.
#include "platform/store/store.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <set>

namespace chaman {
namespace {

using Entries = std::map<std::string, Store::Value>;
namespace fs = std::filesystem;

const Entries played{{"MoneyAmount", 4321}, {"user_name", std::string("رضا")}};

void writePlayed(const fs::path& save) {
    Store store(save);
    for (const auto& [key, value] : played) {
        store.set(key, value);
    }
    store.commit();
}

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
    std::_Exit(0);
}

enum class Lock { readOnlyFile, readOnlyFolder, readOnlyFileWithLog, readOnlyFileWithHalfAChange };

void lock(const fs::path& save, Lock how, bool locked) {
    const fs::perms file = locked ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write;
    if (how == Lock::readOnlyFileWithLog) {
        fs::permissions(save.string() + "-wal", file);
    }
    if (how == Lock::readOnlyFileWithHalfAChange) {
        fs::permissions(save.string() + "-journal", file);
    }
    if (how != Lock::readOnlyFolder) {
        fs::permissions(save, file);
    } else {
        fs::permissions(save.parent_path(),
                        locked ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    }
}

enum LockedStep { fine, cannotBecomeUser, notTold, notRead, touchedWhileLocked, neverCaughtUp };

int playOnALockedSave(const fs::path& save, Lock how) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecomeUser;
    }
    const std::set<std::string> before = namesIn(save.parent_path());
    const std::string bytes = StoreFolder::bytes(save);
    lock(save, how, true);
    Store store(save);
    if (store.trouble() != Store::Trouble::readOnly) {
        return notTold;
    }
    Entries expected = played;
    if (store.entries() != expected) {
        return notRead;
    }
    store.setInt("GemAmount", 7);
    store.save();
    store.commit();
    if (StoreFolder::bytes(save) != bytes || namesIn(save.parent_path()) != before) {
        return touchedWhileLocked;
    }
    lock(save, how, false);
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
            store.setString("user_name", "رضا");
        }
        ASSERT_EQ(inChild([&]() -> int {
                      Store store(folder.save());
                      store.setInt("MoneyAmount", 4321);
                      store.commit();
                      std::_Exit(0);
                  }),
                  0);
        ASSERT_TRUE(fs::exists(folder.save().string() + "-wal"));
    } else {
        writePlayed(folder.save());
    }
    if (GetParam() == Lock::readOnlyFileWithHalfAChange) {
        ASSERT_EQ(inChild([&] {
                      dieHalfWayThroughAChange(folder.save());
                      return 1;
                  }),
                  0);
        ASSERT_TRUE(fs::exists(folder.save().string() + "-journal"));
    }
    EXPECT_EQ(inChild([&] { return playOnALockedSave(folder.save(), GetParam()); }), fine);
    Entries expected = played;
    expected["GemAmount"] = 7;
    EXPECT_EQ(Store(folder.save()).entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedSave,
                         testing::Values(Lock::readOnlyFile, Lock::readOnlyFolder, Lock::readOnlyFileWithLog,
                                         Lock::readOnlyFileWithHalfAChange));

enum class Hidden { unreadableFile, unreachableFolder };

enum UnreadStep { kept, cannotBecome, notSaid, overwritten };

int playBesideAnUnreadableSave(const fs::path& save, Hidden how) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecome;
    }
    const fs::path hidden = how == Hidden::unreadableFile ? save : save.parent_path();
    const fs::perms open = fs::status(hidden).permissions();
    fs::permissions(hidden, fs::perms::none);
    Store store(save);
    store.setInt("MoneyAmount", 2500);
    store.setString("user_name", "تازه");
    store.commit();
    if (store.trouble() == Store::Trouble::none) {
        return notSaid;
    }
    fs::permissions(hidden, open);
    for (int frame = 0; frame < 120; ++frame) {
        store.setInt("frame", frame);
        store.commit();
    }
    store.save();
    store.commit();
    return store.trouble() == Store::Trouble::unreadable ? kept : overwritten;
}

class UnreadSave : public testing::TestWithParam<Hidden> {};

TEST_P(UnreadSave, IsNeverOverwrittenByARunThatStartedFromNothing) {
    StoreFolder folder;
    writePlayed(folder.save());
    const std::string bytes = StoreFolder::bytes(folder.save());
    EXPECT_EQ(inChild([&] { return playBesideAnUnreadableSave(folder.save(), GetParam()); }), kept);
    EXPECT_TRUE(StoreFolder::bytes(folder.save()) == bytes) << "the save was written over";
    EXPECT_EQ(Store(folder.save()).entries(), played);
}

INSTANTIATE_TEST_SUITE_P(Hidings, UnreadSave, testing::Values(Hidden::unreadableFile, Hidden::unreachableFolder));

} // namespace
} // namespace chaman
