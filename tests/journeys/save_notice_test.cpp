/*
 * Checks what the player sees when progress cannot be saved: the file is held by another store, a
 * folder lies in its place, or it is read-only. Most tests first let one game write a save and
 * close it, then open a second game on the same path and look for the notice and the earlier
 * progress. The sized test walks through the screens in two window sizes, waits until the notice
 * has shrunk to a mark, and compares the mark's rectangle with those of the buttons.
 */
#include "support/journey.h"

#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "support/store_folder.h"

#include <filesystem>
#include <unistd.h>

namespace chaman {
namespace {

std::filesystem::path freshFolder() {
    // The process id keeps test programs that run side by side apart. Within one process each call
    // gives the same path and empties it, so a second call would delete a save still in use from
    // the first.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chaman-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SaveNotice, TellsThePlayerOnEveryScreenWhileProgressIsNotSaved) {
    const std::filesystem::path save = freshFolder() / "save.db";
    {
        // Lives only within these braces: it must let go of the file before `first` opens it, or
        // the wrong game would be the one shut out.
        Journey healthy(Driver::Settings{.save = save});
        healthy.returning();
        healthy.set("MoneyAmount", 4321);
        healthy.store().setString("user_name", "رضا");
        healthy.load("Menu");
        EXPECT_FALSE(healthy.find("save.notice").active());
    }
    // Another copy of the game holds the file: this one shows the player's progress and hands out nothing.
    Store first(save);
    // Opened after `first`, so this is the game that finds the file taken. `first` does nothing
    // but stay alive until the test ends.
    Journey second(Driver::Settings{.save = save});
    second.load("Menu");
    EXPECT_TRUE(second.shows("4321"));
    EXPECT_TRUE(second.shows("رضا"));
    // The gift and the name prompt belong to a first run. Either one here would mean that a save
    // which is merely held was taken for an empty one.
    EXPECT_FALSE(second.canPress("welcome.collect") || second.shows("نامت چیست؟"));
    for (const char* scene : {"Menu", "StartMenu"}) {
        second.load(scene);
        EXPECT_TRUE(second.find("save.notice").active()) << scene;
        EXPECT_TRUE(second.shows("بازی دیگری همین ذخیره را باز کرده است")) << scene;
    }
    std::filesystem::remove_all(save.parent_path());
}

/// A save played a while, with coins and a name that a screen can show, and its backup beside it.
void playASave(const StoreFolder& folder) {
    // The journey ends with the function, so the save is closed by the time a test removes,
    // replaces or locks it.
    Journey played(Driver::Settings{.save = folder.save()});
    played.returning();
    played.set("MoneyAmount", 4321);
    played.store().setString("user_name", "رضا");
    played.load("Menu");
}

TEST(SaveNotice, AFolderInTheSavesPlaceShowsTheBackupsProgressAndSaysSo) {
    StoreFolder folder;
    playASave(folder);
    std::filesystem::remove(folder.save());
    // A directory cannot be opened as a save whatever rights the user has, so this failure also
    // happens when the tests run as root. The backup is left alone, and the 4321 coins can only
    // come from there.
    std::filesystem::create_directory(folder.save());
    Journey game(Driver::Settings{.save = folder.save()});
    game.load("Menu");
    EXPECT_TRUE(game.shows("بازی از نسخهٔ پشتیبان ادامه دارد"));
    EXPECT_TRUE(game.shows("4321"));
    EXPECT_TRUE(game.shows("رضا"));
    EXPECT_FALSE(game.canPress("welcome.collect") || game.shows("نامت چیست؟"));
}

TEST(SaveNotice, ASaveThatCannotBeReadWithNoBackupStartsAFirstRunThatKeepsNothing) {
    StoreFolder folder;
    std::filesystem::create_directory(folder.save());
    Journey game(Driver::Settings{.save = folder.save()});
    game.load("Menu");
    EXPECT_TRUE(game.shows("نامت چیست؟")) << "with nothing read there is nothing to play";
    game.type("علی");
    game.press("name.ok");
    game.press("welcome.collect");
    EXPECT_TRUE(game.shows("2500"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.save())) << "the folder in the save's place was touched";
}

/// Where a frame of the screen lies, in pixels from the bottom left as `where` gives a control; empty if not laid out.
ScreenRect pixelsOf(Driver& game, std::string_view name) {
    const ui::Canvas& canvas = game.scene().canvas();
    for (const ui::Placed& placed : canvas.layout()) {
        // The first frame in the layout with this name wins, so a name used twice gives the
        // earlier one.
        if (placed.object->name() == name) {
            const Vec2 topLeft = canvas.toPixels(placed.rect.topLeft);
            const Vec2 bottomRight = canvas.toPixels(placed.rect.bottomRight());
            // The layout measures down from the top and pixels go up from the bottom, so the top
            // edge has the larger y. A frame from 700 down to 660 gives y 660 and height 40.
            return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
        }
    }
    return {};
}

bool meet(const ScreenRect& a, const ScreenRect& b) {
    // Edges that only touch do not meet: a button ending at x 100 and a mark starting at 100 fail
    // the test 100 < 100.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Each scene, and each page that the menu opens with one press.
std::vector<std::vector<std::string>> everyScreen(Driver& game) {
    std::vector<std::vector<std::string>> screens;
    for (const char* scene : {"Menu", "StartMenu", "Game", "GameFWJANAN", "GameFWJA", "Cup", "GameS", "GameG", "GameP",
                              "GameW", "TeamPicker", "Football_match"}) {
        screens.push_back({scene});
    }
    game.load("Menu");
    // The pages are taken from the menu as it stands, so a new "menu." button is covered without a
    // change here. Each entry is the scene to load, followed by the button to press if there is
    // one.
    for (const std::string& button : game.buttons()) {
        if (button.starts_with("menu.")) {
            screens.push_back({"Menu", button});
        }
    }
    return screens;
}

class NoticeSize : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(NoticeSize, GivesWayToEveryButtonOfEveryScreenAndStaysReadable) {
    const std::filesystem::path save = freshFolder() / "save.db";
    // Holds the file for the whole test, so the game below runs without saving on each screen it
    // loads.
    const Store first(save);
    Journey game(Driver::Settings{.save = save, .width = GetParam().first, .height = GetParam().second});
    for (const std::vector<std::string>& screen : everyScreen(game)) {
        const std::string where = screen.back();
        game.load(screen.front());
        EXPECT_TRUE(game.find("save.notice").active()) << where << ": a new scene tells it whole";
        if (screen.size() > 1) {
            game.press(screen.back());
        }
        // Six seconds outlast the whole notice; after them only the small mark with its short text
        // may remain.
        game.wait(6);
        EXPECT_FALSE(game.find("save.notice").active()) << where;
        EXPECT_TRUE(game.shows("پیشرفت ذخیره نمی‌شود")) << where;
        const ScreenRect mark = pixelsOf(game, "save.mark");
        // A mark that was not laid out comes back as an empty rectangle at the corner, which would
        // meet no button and let the loop below pass for nothing.
        EXPECT_GT(mark.width, 0) << where;
        for (const std::string& button : game.buttons()) {
            EXPECT_FALSE(meet(game.where(button), mark)) << where << ": the mark stands over " << button;
        }
    }
    std::filesystem::remove_all(save.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoticeSize, testing::Values(std::pair(1280, 720), std::pair(1920, 1080)),
                         [](const auto& info) {
                             // Gives names such as 1280x720. The x is there because gtest accepts
                             // only letters, digits and underscores in them.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// One value for each step that can fail, so the number in a failed comparison tells how far the
// child got: 0 is success, 3 means that the notice was shown but the coins or the name were not.
enum LockedScreen { shown, cannotBecomeUser, notTold, notRead, promptedAsNew };

int openLockedSave(const std::filesystem::path& save) {
    // Permission bits do not bind root, so the change of user comes before the save is made
    // read-only. Otherwise the file could still be written and no notice would be due.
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
    playASave(folder);
    // Run in a child process because a change of user holds for the whole process and would reach
    // the tests that follow. The child answers with a number, as a failed EXPECT there would not
    // be counted here.
    EXPECT_EQ(inChild([&] { return openLockedSave(folder.save()); }), shown);
}

} // namespace
} // namespace chaman
