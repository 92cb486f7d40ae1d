#include "support/journey.h"

#include "platform/store/store.h"
#include "support/store_folder.h"

#include <filesystem>
#include <unistd.h>

namespace chaman {
namespace {

std::filesystem::path freshFolder() {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chaman-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SaveNotice, TellsThePlayerOnEveryScreenWhileProgressIsNotSaved) {
    const std::filesystem::path save = freshFolder() / "save.db";
    {
        Journey healthy(Driver::Settings{.save = save});
        healthy.returning();
        healthy.set("MoneyAmount", 4321);
        healthy.store().setString("user_name", "رضا");
        healthy.load("Menu");
        EXPECT_FALSE(healthy.find("save.notice").active());
    }
    // Another copy of the game holds the file: this one shows the player's progress and hands out nothing.
    Store first(save);
    Journey second(Driver::Settings{.save = save});
    second.load("Menu");
    EXPECT_TRUE(second.shows("4321"));
    EXPECT_TRUE(second.shows("رضا"));
    EXPECT_FALSE(second.canPress("welcome.collect") || second.shows("نامت چیست؟"));
    for (const char* scene : {"Menu", "StartMenu"}) {
        second.load(scene);
        EXPECT_TRUE(second.find("save.notice").active()) << scene;
        EXPECT_TRUE(second.shows("بازی دیگری همین ذخیره را باز کرده است")) << scene;
    }
    std::filesystem::remove_all(save.parent_path());
}

enum LockedScreen { shown, cannotBecomeUser, notTold, notRead, promptedAsNew };

int openLockedSave(const std::filesystem::path& save) {
    if (!becomeOrdinaryUser(save.parent_path())) {
        return cannotBecomeUser;
    }
    std::filesystem::permissions(save, std::filesystem::perms::owner_read);
    Driver game(Driver::Settings{.save = save});
    game.load("Menu");
    if (!game.find("save.notice").active() || !game.shows("ذخیره فقط خواندنی است")) {
        return notTold;
    }
    if (!game.shows("4321") || !game.shows("رضا")) {
        return notRead;
    }
    return game.canPress("name.ok") || game.canPress("welcome.collect") ? promptedAsNew : shown;
}

TEST(SaveNotice, ASaveThatCannotBeWrittenIsPlayedOnAsItWasAndSaysSo) {
    StoreFolder folder;
    {
        Journey played(Driver::Settings{.save = folder.save()});
        played.returning();
        played.set("MoneyAmount", 4321);
        played.store().setString("user_name", "رضا");
        played.load("Menu");
    }
    EXPECT_EQ(inChild([&] { return openLockedSave(folder.save()); }), shown);
}

} // namespace
} // namespace chaman
