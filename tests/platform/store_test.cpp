/*
 * Checks a Store in ordinary use, then with a save that another Store holds, that a newer format
 * wrote, or whose folder cannot be made. Most tests write through one Store, let its scope close
 * it and open the same path again, since only a new Store shows what reached the disk. A change
 * can be read back at once from the Store that took it, even when it could not be saved.
 */
#include "platform/store/store.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace chaman {
namespace {

using Entries = std::map<std::string, Store::Value>;

TEST(Store, KeepsIntegersAndStringsWithTheirTypesAcrossAReopen) {
    StoreFolder folder;
    // Edge values: both ends of int, keys that differ only in case, and quotes that would break a
    // statement with the values pasted into it. The text with a zero byte is given its length, 3,
    // as it would otherwise end after the "a".
    const Entries written{
        {"coins", 1500},
        {"Coins", -7},
        {"gems", INT_MAX},
        {"debt", INT_MIN},
        {"name", std::string("علی دایی")},
        {"empty", std::string()},
        {"o'key", std::string("it's'); DROP TABLE entries; --")},
        {"zero inside", std::string("a\0b", 3)},
        {"turned", std::string("was a number")},
    };
    {
        Store store(folder.save());
        EXPECT_EQ(store.trouble(), Store::Trouble::none);
        // Written first as an integer and then as a string by the loop. The later write has to
        // replace the type along with the value.
        store.setInt("turned", 5);
        for (const auto& [key, value] : written) {
            store.set(key, value);
        }
        store.commit();
    }
    Store store(folder.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
    EXPECT_EQ(store.entries(), written);
    // Keys are compared as written, and a key of the other type reads as the fallback.
    EXPECT_EQ(store.getInt("coins"), 1500);
    EXPECT_EQ(store.getInt("Coins"), -7);
    EXPECT_EQ(store.getInt("COINS", 4), 4);
    EXPECT_FALSE(store.has("COINS"));
    EXPECT_TRUE(store.has("empty"));
    EXPECT_EQ(store.getString("coins", "none"), "none");
    EXPECT_EQ(store.getInt("name", 9), 9);
    EXPECT_EQ(store.getString("missing"), "");
}

// The order of changes counts: deleting drops the committed 10 and the 11 still waiting, but not
// the entry set after it.
TEST(Store, DeletingAllReachesTheDiskWithWhatWasWrittenAfterIt) {
    StoreFolder folder;
    {
        Store store(folder.save());
        store.setInt("coins", 10);
        store.setString("name", "x");
        store.commit();
        store.setInt("coins", 11);
        store.deleteAll();
        store.setInt("after", 1);
        store.commit();
    }
    EXPECT_EQ(Store(folder.save()).entries(), (Entries{{"after", 1}}));
}

TEST(Store, RevisionGrowsWithEachChangeAndNotWithAWriteOfWhatIsThere) {
    // A Store without a path: it has no file, and still reports no trouble.
    Store store;
    std::uint64_t seen = store.revision();
    // Compares with the last revision seen and moves that on, so each call answers only for the
    // steps since the call before.
    const auto changed = [&] {
        const bool grew = store.revision() > seen;
        seen = store.revision();
        return grew;
    };
    store.setInt("a", 1);
    EXPECT_TRUE(changed());
    store.setInt("a", 1);
    EXPECT_FALSE(changed());
    // The same digit as a string is a change, because the type is part of the value.
    store.setString("a", "1");
    EXPECT_TRUE(changed());
    store.setString("a", "1");
    EXPECT_FALSE(changed());
    store.commit();
    EXPECT_FALSE(changed());
    store.deleteAll();
    EXPECT_TRUE(changed());
    store.deleteAll();
    EXPECT_FALSE(changed());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
}

TEST(Store, ASecondCopyShowsTheSaveInMemoryAndTheFirstKeepsSaving) {
    StoreFolder folder;
    {
        Store first(folder.save());
        first.setInt("coins", 1);
        first.commit();
        {
            // Opened while the first still holds the save. It reads what was committed, but its
            // own changes stay in memory, even after save and commit.
            Store second(folder.save());
            EXPECT_EQ(second.trouble(), Store::Trouble::inUse);
            EXPECT_EQ(second.getInt("coins"), 1);
            second.setInt("coins", 99);
            second.setInt("gems", 5);
            second.save();
            second.commit();
            EXPECT_EQ(second.getInt("gems"), 5);
        }
        // Written after the second Store has closed, which must not have taken the save away from
        // the first.
        first.setInt("coins", 2);
        first.commit();
        EXPECT_EQ(first.trouble(), Store::Trouble::none);
    }
    Store store(folder.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
    EXPECT_EQ(store.entries(), (Entries{{"coins", 2}}));
}

TEST(Store, ASaveFromANewerGameIsLeftByteForByte) {
    StoreFolder folder;
    {
        Store store(folder.save());
        store.setInt("coins", 7);
    }
    // The format version is the database's user version, at byte 60 of the file, big-endian.
    std::string bytes = StoreFolder::bytes(folder.save());
    // Makes sure that the byte changed below exists.
    ASSERT_GT(bytes.size(), 64u);
    // The last of the four bytes is the lowest, so a 2 here makes the version 2, as long as the
    // three before it are zero.
    bytes[63] = 2;
    StoreFolder::write(folder.save(), bytes);
    // Two runs, as the first must not leave anything that leads the second to treat the save
    // differently.
    for (int run = 0; run < 2; ++run) {
        Store store(folder.save());
        EXPECT_EQ(store.trouble(), Store::Trouble::newerVersion);
        EXPECT_TRUE(store.entries().empty());
        store.setInt("coins", 8);
        store.deleteAll();
        store.setString("name", "x");
        store.save();
        store.commit();
        EXPECT_EQ(store.getString("name"), "x");
    }
    EXPECT_EQ(StoreFolder::bytes(folder.save()), bytes);
}

TEST(Store, AFolderThatCannotBeMadeIsTriedAgainAndThenGetsAllThatWasWritten) {
    StoreFolder folder;
    const std::filesystem::path blocker = folder.folder() / "prefs";
    // A plain file holds the name that the folder needs, so neither the folder nor a save inside
    // it can be made.
    StoreFolder::write(blocker, "a file where the folder should be");
    {
        Store store(blocker / "save.db");
        EXPECT_EQ(store.trouble(), Store::Trouble::cannotWrite);
        store.setInt("coins", 3);
        store.commit();
        EXPECT_EQ(store.trouble(), Store::Trouble::cannotWrite);
        EXPECT_EQ(store.getInt("coins"), 3);

        std::filesystem::remove(blocker);
        std::filesystem::create_directory(blocker);
        store.setString("name", "x");
        // The entry from the commit that failed has to be written now too, not just the name set a
        // moment ago.
        store.save();
        store.commit();
        EXPECT_EQ(store.trouble(), Store::Trouble::none);
    }
    EXPECT_EQ(Store(blocker / "save.db").entries(), (Entries{{"coins", 3}, {"name", std::string("x")}}));
}

} // namespace
} // namespace chaman
