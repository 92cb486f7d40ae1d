/*
 * Checks both halves of the team-choice screen: its button methods write numbers into the store,
 * and each frame turns the stored numbers into pictures, names and markers. Tests of the first
 * half read the store straight after a call, with no frame between. Tests of the second write the
 * store themselves or call a button, then run a frame before they look at the objects. Team
 * positions count from 1, so an object or kit for a team sits at its position less one.
 */
#include "teams/item_change.h"

#include "platform/store/store.h"
#include "support/test_game.h"

#include <set>

namespace chaman {
namespace {

class ItemChangeTest : public testing::Test {
protected:
    // Gives each kit its own shade of red, i / 64, so that comparing colours tells which kit was
    // picked: team 17 is kits[16], with red 0.25.
    KitPreview preview(int teams) {
        KitPreview shown{.kit = game.add().add<ui::Image>(Picture{}),
                         .name = game.add().add<ui::Label>("", TextStyle{})};
        for (int i = 0; i < teams; ++i) {
            shown.kits.push_back(Material{.color = Color{static_cast<float>(i) / 64, 0, 0, 1}});
        }
        return shown;
    }

    static std::vector<bool> shown(const Objects& objects) {
        std::vector<bool> result;
        for (const Ref<Object>& each : objects) {
            result.push_back(each->shown());
        }
        return result;
    }

    // Must stay declared before the store reference, which is bound from it when the fixture is
    // built.
    TestGame game;
    Store& store = game.store();
};

TEST_F(ItemChangeTest, TeamButtonsWriteTheirKeyAndTheCheer) {
    ItemChange& screen = game.add().add<ItemChange>();
    struct Case {
        TeamFamily family;
        int position;
        std::string_view key;
        int cheer; // 0: left as it was
    };
    // For the user's club families positions 1 to 4 give the same cheer and later ones give 5, as
    // Winner 4 and 5 show; a national team gives 5 even at position 1. The computer's families
    // leave the cheer alone.
    const Case cases[] = {
        {TeamFamily::playerNationalFriendly, 1, "PlayerNationalFriendlydress", 5},
        {TeamFamily::playerAfcFriendly, 2, "PlayerAfcFriendlydress", 2},
        {TeamFamily::playerAfcFriendly, 17, "PlayerAfcFriendlydress", 5},
        {TeamFamily::winner, 4, "Winnerdress", 4},
        {TeamFamily::winner, 5, "Winnerdress", 5},
        {TeamFamily::afc, 3, "Afcdress", 3},
        {TeamFamily::asiaNational, 1, "AsiaNationaldress", 5},
        {TeamFamily::cpuWinner, 2, "CpuWinnerdress", 0},
        {TeamFamily::cpuAfc, 16, "CpuAfcdress", 0},
        {TeamFamily::cpuAsiaNationalFriendly, 24, "CpuAsiaNationalFriendlydress", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(teamHandlerName(c.family, c.position));
        // Set anew for each row, so a cheer left by the row before cannot pass for one written
        // now, and an untouched cheer reads 99.
        store.setInt("Tashvigh", 99);
        screen.Pick(c.family, c.position);
        EXPECT_EQ(store.getInt(c.key), c.position);
        EXPECT_EQ(store.getInt("Tashvigh"), c.cheer ? c.cheer : 99);
    }
    EXPECT_EQ(store.getInt("Objects"), 0) << "a team button chooses no competition";
}

TEST_F(ItemChangeTest, TheEmptySlotIsOnlyForTheUsersSideOfTheLeagueAndTheCups) {
    ItemChange& screen = game.add().add<ItemChange>();
    screen.Pick(TeamFamily::jamhazfi, 3);
    // Emptying the slot replaces the team but keeps the cheer 3 that Pick stored just before.
    screen.False(TeamFamily::jamhazfi);
    EXPECT_EQ(store.getInt("Jamhazfidress"), noTeam);
    EXPECT_EQ(store.getInt("Tashvigh"), 3);

    // Both calls below are refused with one logged fault each and write nothing, so their keys
    // still read 0. The game's destructor compares the exact number of faults.
    game.expectFaults(2);
    screen.False(TeamFamily::cpuJamhazfi);
    screen.Pick(TeamFamily::winner, 17);
    EXPECT_EQ(store.getInt("CpuJamhazfidress"), 0);
    EXPECT_EQ(store.getInt("Winnerdress"), 0);
}

TEST_F(ItemChangeTest, EveryTeamButtonHasANameOfItsOwn) {
    std::set<std::string> names;
    int buttons = 0;
    for (const TeamFamilyRow& row : teamFamilies()) {
        for (int position = 1; position <= row.list->size(); ++position) {
            names.insert(teamHandlerName(row.family, position));
            ++buttons;
        }
    }
    // The set drops duplicates, so equal counts of buttons and names prove that no two buttons
    // share a name.
    EXPECT_EQ(buttons, 368);
    EXPECT_EQ(names.size(), 368U);
    for (const char* name : {"WinnerAlminiom", "JamhazfiMachinsazi", "CpuJamhazfiShahinbisheher", "CpuAfcAlahli",
                             "PlayerNationalFriendlyHungary", "AsiaNationalNorthKorea", "PlayerFriendlyParsjonoobi",
                             "CpuAsiaNationalFriendlyYemen", "PlayerAfcFriendlyChiangrai"}) {
        EXPECT_EQ(names.count(name), 1U) << name;
    }
}

TEST_F(ItemChangeTest, PageButtonsWriteTheMatchToCome) {
    ItemChange& screen = game.add().add<ItemChange>();
    screen.Next(NextMatch::afc);
    EXPECT_EQ(store.getInt("Objects"), 11);
    // Writes the same key as Next, so the 11 stored above is replaced by 1.
    screen.Traning();
    EXPECT_EQ(store.getInt("Objects"), 1);
    screen.FriendlyTick(Side::computer, 4);
    EXPECT_EQ(store.getInt("FriendlyTeamsTickC"), 4);
    EXPECT_EQ(store.getInt("FriendlyTeamsTickP"), 0);
    screen.CpuFriendlyList(3);
    EXPECT_EQ(store.getInt("CpuFriendlyObjects"), 3);
    // Clears the list choice by storing 5 over the 3, not by storing 0.
    screen.AllFriendlyObjectsFalse();
    EXPECT_EQ(store.getInt("CpuFriendlyObjects"), 5);
    screen.CpuTraning(2);
    EXPECT_EQ(store.getInt("CpuTraningObjects"), 2);
}

TEST_F(ItemChangeTest, TheScreenShowsTheStoredChoices) {
    ItemChange::Settings settings;
    settings.friendlyKits[1] = preview(32);
    settings.friendlyMenus = {game.add(), game.add()};
    settings.friendlyItem = game.group(16);
    settings.friendlyItem2 = game.group(4);
    settings.winner = preview(16);
    settings.cupMarkers[2] = game.group(8);
    settings.cupMenus[2] = game.add();
    ItemChange& screen = game.add().add<ItemChange>(std::move(settings));
    const ItemChange::Settings& shownBy = screen.settings();

    store.setInt("PlayerAfcFriendlydress", 17);
    store.setInt("PlayerFriendlydress", 1);
    store.setInt("Winnerdress", 2);
    store.setInt("Nationaldress", 10);
    // One frame reads all four keys. National team 10 swaps only the first pair of markers, which
    // gives false, true and then true, false three times.
    game.runFrames(1);
    EXPECT_EQ(shownBy.friendlyKits[1].name->text(), "چیانگ ری");
    EXPECT_EQ(shownBy.friendlyKits[1].kit->color, shownBy.friendlyKits[1].kits[16].color);
    EXPECT_EQ(shownBy.winner.name->text(), "استقلال");
    EXPECT_EQ(shown(shownBy.cupMarkers[2]), (std::vector<bool>{false, true, true, false, true, false, true, false}));

    // Team 6 moves the first row of pictures from index 0 to 5, but the second row has just four
    // entries and keeps showing the one for team 1.
    store.setInt("PlayerFriendlydress", 6);
    store.setInt("Winnerdress", noTeam);
    game.runFrames(1);
    EXPECT_TRUE(shownBy.friendlyItem[5]->shown());
    EXPECT_FALSE(shownBy.friendlyItem[0]->shown());
    EXPECT_TRUE(shownBy.friendlyItem2[0]->shown()) << "only the four big clubs have a second picture";
    EXPECT_EQ(shownBy.winner.name->text(), "استقلال") << "an empty slot leaves the last team shown";

    store.setInt("Nationaldress", noTeam);
    // Hidden by hand first, so that finding it shown after the frame proves that the empty slot
    // brought it back.
    shownBy.cupMenus[2]->hide();
    game.runFrames(1);
    EXPECT_EQ(shown(shownBy.cupMarkers[2]), std::vector<bool>(8, false));
    EXPECT_TRUE(shownBy.cupMenus[2]->shown());
}

TEST_F(ItemChangeTest, EachCupsMarkersShowTheSecondOfOnePairForSomeTeamsAndAllHideOnAnEmptySlot) {
    ItemChange::Settings settings;
    constexpr std::array<std::size_t, 3> marked{0, 2, 3}; // the knockout cup and the two nations cups
    for (const std::size_t cup : marked) {
        settings.cupMarkers[cup] = game.group(8);
        settings.cupMenus[cup] = game.add();
    }
    ItemChange& screen = game.add().add<ItemChange>(std::move(settings));
    const ItemChange::Settings& shownBy = screen.settings();
    struct Case {
        std::string_view key;
        std::size_t cup;
        int team;
        int secondOfPair; // 0: every pair shows its first
    };
    const Case cases[] = {
        {"Jamhazfidress", 0, 2, 4},      {"Jamhazfidress", 0, 4, 3},      {"Jamhazfidress", 0, 7, 1},
        {"Jamhazfidress", 0, 9, 2},      {"Jamhazfidress", 0, 10, 0},     {"Nationaldress", 2, 9, 2},
        {"Nationaldress", 2, 13, 3},     {"Nationaldress", 2, 14, 2},     {"Nationaldress", 2, 1, 0},
        {"AsiaNationaldress", 3, 3, 2},  {"AsiaNationaldress", 3, 5, 3},  {"AsiaNationaldress", 3, 13, 1},
        {"AsiaNationaldress", 3, 15, 4}, {"AsiaNationaldress", 3, 16, 0},
    };
    // Keys set by earlier rows stay in the store, and each row checks only the markers of its own
    // cup.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.key} + " " + std::to_string(c.team));
        store.setInt(c.key, c.team);
        game.runFrames(1);
        std::vector<bool> expected;
        // The markers lie in pairs, first then second. For knockout team 9, whose second pair is
        // swapped, the expected row is true, false, false, true, true, false, true, false.
        for (int pair = 1; pair <= ItemChange::markerPairs; ++pair) {
            expected.push_back(pair != c.secondOfPair);
            expected.push_back(pair == c.secondOfPair);
        }
        EXPECT_EQ(shown(shownBy.cupMarkers[c.cup]), expected);
    }

    // Only the nations cup shows its menu object on an empty slot.
    for (const std::size_t cup : marked) {
        // All three start hidden, so a menu seen after the frame was shown by that frame and not
        // left over from the rows above.
        shownBy.cupMenus[cup]->hide();
    }
    for (const std::string_view key : {"Jamhazfidress", "Nationaldress", "AsiaNationaldress"}) {
        store.setInt(key, noTeam);
    }
    game.runFrames(1);
    for (const std::size_t cup : marked) {
        EXPECT_EQ(shown(shownBy.cupMarkers[cup]), std::vector<bool>(8, false)) << cup;
        EXPECT_EQ(shownBy.cupMenus[cup]->shown(), cup == 2) << cup;
    }
}

TEST_F(ItemChangeTest, AHiddenMenuComesBackWhileTheSideHasATeam) {
    ItemChange::Settings settings;
    settings.friendlyMenus = {game.add(), game.add()};
    ItemChange& screen = game.add().add<ItemChange>(std::move(settings));
    screen.Pick(TeamFamily::cpuNationalFriendly, 3);
    game.runFrames(1);
    // Picking the same team again still hides the computer side's menu at once; the next frame
    // shows it because the side has a team stored. The user's menu, at index 0, stays shown
    // throughout.
    screen.Pick(TeamFamily::cpuNationalFriendly, 3);
    EXPECT_FALSE(screen.settings().friendlyMenus[1]->shown());
    game.runFrames(1);
    EXPECT_TRUE(screen.settings().friendlyMenus[1]->shown());
    EXPECT_TRUE(screen.settings().friendlyMenus[0]->shown());
}

} // namespace
} // namespace chaman
