#include "platform/store/store.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace chaman {
namespace {

constexpr std::array frameKeys{"coins", "Gems", "tickets", "level"};

/// Plays frames for ever: each writes its number into every key, commits, and then tells the parent.
[[noreturn]] void playFrames(const std::filesystem::path& save, int report) {
    Store store(save);
    for (int frame = store.getInt("frame") + 1;; ++frame) {
        store.setInt("frame", frame);
        for (const char* key : frameKeys) {
            store.setInt(key, frame);
        }
        store.setString("label", std::to_string(frame));
        store.commit();
        if (::write(report, &frame, sizeof frame) != sizeof frame) {
            ::_exit(1);
        }
    }
}

TEST(StoreCrash, KilledAtAnyMomentItRestartsWithTheLastWholeFrame) {
    constexpr int kills = 200;
    StoreFolder folder;
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> framesFirst(0, 3);
    std::uniform_int_distribution<int> microsecondsAfter(0, 400);
    int reported = 0;
    int waitedFor = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            playFrames(folder.save(), pipe[1]);
        }
        ::close(pipe[1]);
        // Let the child write a few frames, then kill it somewhere inside a later one.
        int frame = 0;
        const int frames = framesFirst(random);
        waitedFor += frames;
        for (int wait = frames; wait > 0 && ::read(pipe[0], &frame, sizeof frame) == sizeof frame; --wait) {
            reported = std::max(reported, frame);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microsecondsAfter(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(pipe[0], &frame, sizeof frame) == sizeof frame) {
            reported = std::max(reported, frame);
        }
        ::close(pipe[0]);

        Store store(folder.save());
        ASSERT_EQ(store.trouble(), Store::Trouble::none) << "after kill " << kill;
        const int saved = store.getInt("frame");
        // A frame that was committed is on the disk; the one being written may or may not have landed.
        ASSERT_TRUE(saved == reported || saved == reported + 1) << saved << " saved, " << reported << " committed";
        for (const char* key : frameKeys) {
            ASSERT_EQ(store.getInt(key), saved) << key << " after kill " << kill;
        }
        ASSERT_EQ(store.getString("label", "0"), std::to_string(saved));
        reported = saved;
    }
    // Every frame that the parent waited for was committed by some child.
    EXPECT_GE(reported, waitedFor);
}

// A file size limit makes every write that grows a file fail, for root too, which a read-only folder would not.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &original_);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    /// Leaves room for files up to that size.
    void fill(rlim_t room = 1) {
        rlimit full = original_;
        full.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    void empty() { ::setrlimit(RLIMIT_FSIZE, &original_); }

private:
    rlimit original_{};
};

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A damaged save is set aside, and then the backup copied into its place: a kill between, or inside, the two steps
// must leave a game that the next start brings back whole.
TEST(StoreCrash, KilledWhileRepairingADamagedSaveTheNextStartStillRestoresTheBackup) {
    constexpr int kills = 40;
    StoreFolder folder;
    std::map<std::string, Store::Value> played;
    for (int i = 0; i < 200; ++i) {
        played.emplace("note" + std::to_string(i), std::string(60, 'n'));
    }
    {
        Store store(folder.save());
        for (const auto& [key, value] : played) {
            store.set(key, value);
        }
    }
    const std::string backup = StoreFolder::bytes(folder.folder() / "save.db.backup");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> microsecondsAfter(0, 4000);
    for (int kill = 0; kill < kills; ++kill) {
        for (const std::string& name : namesIn(folder.folder())) {
            std::filesystem::remove(folder.folder() / name);
        }
        StoreFolder::write(folder.save(), std::string(3000, 'x'));
        StoreFolder::write(folder.folder() / "save.db.backup", backup);
        const pid_t child = ::fork();
        if (child == 0) {
            const Store store(folder.save());
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microsecondsAfter(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const Store store(folder.save());
        ASSERT_NE(store.trouble(), Store::Trouble::startedAfresh) << "after kill " << kill;
        ASSERT_EQ(store.entries(), played) << "after kill " << kill;
    }
}

enum FullDiskStep { fine, freeWriteFailed, fullWriteSucceeded, valueLost, neverRetried, saveDidNotRetry };

int playOnAFullDisk(const std::filesystem::path& save) {
    FileSizeLimit disk;
    Store store(save);
    const std::string kit(20000, 'k');
    store.setString("kit", kit);
    store.commit();

    disk.fill();
    store.setString("kit", kit);
    store.commit();
    if (store.trouble() != Store::Trouble::none) {
        return freeWriteFailed;
    }
    store.setInt("coins", 50);
    store.commit();
    if (store.trouble() != Store::Trouble::cannotWrite) {
        return fullWriteSucceeded;
    }
    store.setString("name", "رضا");
    store.commit();
    if (store.getInt("coins") != 50) {
        return valueLost;
    }
    disk.empty();
    // Ten seconds of frames is plenty for the next try.
    for (int frame = 0; frame < 600 && store.trouble() != Store::Trouble::none; ++frame) {
        store.commit();
    }
    if (store.trouble() != Store::Trouble::none) {
        return neverRetried;
    }

    disk.fill();
    store.setInt("coins", 70);
    store.commit();
    disk.empty();
    store.save();
    store.commit();
    return store.trouble() == Store::Trouble::none ? fine : saveDidNotRetry;
}

TEST(StoreCrash, AFullDiskLosesNothingAndEverythingLandsOnceItHasRoom) {
    StoreFolder folder;
    ASSERT_EQ(inChild([&] { return playOnAFullDisk(folder.save()); }), fine);
    Store store(folder.save());
    EXPECT_EQ(store.trouble(), Store::Trouble::none);
    EXPECT_EQ(store.getInt("coins"), 70);
    EXPECT_EQ(store.getString("name"), "رضا");
    EXPECT_EQ(store.getString("kit").size(), 20000u);
}

// A backup that fails on a full disk leaves the last good one, and no unfinished copy or journal of it.
TEST(StoreCrash, AFailedBackupOnAFullDiskLeavesNothingBehind) {
    StoreFolder folder;
    {
        Store store(folder.save());
        store.setInt("coins", 1);
    }
    const std::set<std::string> before = namesIn(folder.folder());
    ASSERT_EQ(inChild([&] {
                  FileSizeLimit disk;
                  {
                      Store store(folder.save());
                      store.setString("kit", std::string(20000, 'k'));
                      store.commit();
                      // Room for the copy itself, but not for the index of a log beside it.
                      disk.fill(30000);
                  }
                  return 0;
              }),
              0);
    std::set<std::string> after = namesIn(folder.folder());
    // The log that the full disk could not fold into the save is the save's own, and is read at the next start.
    after.erase("save.db-wal");
    EXPECT_EQ(after, before);
    EXPECT_EQ(Store(folder.save()).getString("kit").size(), 20000u);
}

} // namespace
} // namespace chaman
