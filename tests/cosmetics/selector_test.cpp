/*
 * Presses the selector's handlers and writes worn values straight to the store, then compares the
 * indexes of the shown markers, club covers, ticks and tabs. The look of worn items is read after
 * a frame, whereas the position, tab and page handlers change the objects during the call, so the
 * last test runs no frame of its own.
 */
#include "cosmetics_fixture.h"

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Selector, WearsWhateverIsPressedWithoutCheckingOwnershipAndMarksIt) {
    CosmeticsMenu menu;
    // With nothing stored each category is worn as 0, the marker before item 1.
    for (const CategoryRow& row : catalogue) {
        EXPECT_THAT(CosmeticsMenu::shownOf(menu.markers(row.category).select), ElementsAre(0)) << row.key;
    }
    struct Case {
        Category category;
        int value;
    };
    for (const Case c : {Case{Category::ball, 10},
                         {Category::hare, 3},
                         {Category::team, 16},
                         {Category::weather, 0},
                         {Category::reporter, 4},
                         {Category::head, 3}}) {
        const CategoryRow& row = rowOf(c.category);
        menu.selector->Select(c.category, c.value);
        menu.game.runFrame();
        EXPECT_EQ(menu.stored(row.key), c.value);
        EXPECT_EQ(menu.stored(row.ownershipKey(c.value)), 0) << "nothing was bought";
        EXPECT_THAT(CosmeticsMenu::shownOf(menu.markers(c.category).select), ElementsAre(c.value)) << row.key;
        const auto unselected = CosmeticsMenu::shownOf(menu.markers(c.category).unselect);
        // There are row.size() + 1 markers and one of them is selected: with ball 10 worn, the
        // unselected ones are 0 to 9, ten in all.
        EXPECT_EQ(unselected.size(), static_cast<std::size_t>(row.size())) << row.key;
        EXPECT_THAT(unselected, testing::Not(testing::Contains(c.value)));
    }
    // Six presses give six sounds, including the weather press that picks the value already worn.
    EXPECT_EQ(menu.game.audio().takeStarted().size(), 6U);
}

TEST(Selector, AValueWithNoItemKeepsTheLastLook) {
    CosmeticsMenu menu;
    menu.set("Ball", 4);
    menu.set("Team", 6);
    // The values lie just outside the ranges 0 to 10 for balls, 0 to 3 for weather and 0 to 16 for
    // clubs. Weather had no earlier choice, so it keeps 0.
    for (const auto& [key, value] : {std::pair{"Ball", -1}, {"Ball", 11}, {"Weather", 4}, {"Team", 17}}) {
        menu.set(key, value);
    }
    EXPECT_THAT(CosmeticsMenu::shownOf(menu.markers(Category::ball).select), ElementsAre(4));
    EXPECT_THAT(CosmeticsMenu::shownOf(menu.markers(Category::team).select), ElementsAre(6));
    EXPECT_EQ(CosmeticsMenu::materialOf(menu.sel.kitPreview), menu.sel.kitMaterials[6]);
    // Team 17 is not taken for team 0, whose notice would show all four allBlock objects.
    EXPECT_THAT(CosmeticsMenu::shownOf(menu.sel.allBlock), IsEmpty());
    EXPECT_THAT(CosmeticsMenu::shownOf(menu.markers(Category::weather).select), ElementsAre(0));

    menu.selector->TeamBlock();
    // The call itself stores the value; no frame is run first.
    EXPECT_EQ(menu.stored("Team"), teamBlockValue);
}

TEST(Selector, CoversEveryClubButtonButTheWornOne) {
    CosmeticsMenu menu;
    // Gives the expected indexes, 0 to count - 1 without `hidden`. A hidden of -1 matches no
    // index, so the full range comes back.
    const auto allBut = [](int count, int hidden) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            if (i != hidden) {
                shown.push_back(i);
            }
        }
        return shown;
    };
    struct Case {
        int team;
        int uncovered; ///< The index left bare, or -1.
        bool notice;
    };
    // The clubs beyond the fourth have no button in the narrow group, which then covers all four.
    for (const Case c : {Case{0, -1, true}, {3, 2, false}, {9, 8, false}, {16, 15, false}, {1, 0, false}}) {
        // The cases share one menu, and the last goes back from club 16 to club 1, so a cover
        // lifted for an earlier club must return.
        menu.set("Team", c.team);
        EXPECT_EQ(CosmeticsMenu::shownOf(menu.sel.allBlock).size(), c.notice ? 4U : 0U) << c.team;
        for (int group = 0; group < clubOverlayGroups; ++group) {
            // The same split as in the fixture. Team 9 leaves index 8 bare in a group of 16, but 8
            // is outside a group of 4, so -1 asks for all four covers there.
            const int count = group < wideOverlayGroups ? 16 : 4;
            EXPECT_EQ(CosmeticsMenu::shownOf(menu.sel.teamsBlocks[static_cast<std::size_t>(group)]),
                      allBut(count, c.uncovered < count ? c.uncovered : -1))
                << "team " << c.team << ", group " << group;
        }
        // The kit list has an entry for 0, so it is indexed by the team number, unlike the covers,
        // where team 3 is index 2.
        EXPECT_EQ(CosmeticsMenu::materialOf(menu.sel.kitPreview),
                  menu.sel.kitMaterials[static_cast<std::size_t>(c.team)]);
    }
}

TEST(Selector, PositionsTabsAndPagesShowTheirOwnAlone) {
    CosmeticsMenu menu;
    EXPECT_EQ(menu.stored("Position"), 0);
    menu.selector->Position(4);
    EXPECT_EQ(menu.stored("Position"), 4);
    // Positions count from 1, so position 4 ticks index 3. The array is copied into a list because
    // shownOf takes one; the copies refer to the same objects.
    EXPECT_THAT(CosmeticsMenu::shownOf({menu.sel.positionTick.begin(), menu.sel.positionTick.end()}), ElementsAre(3));
    menu.selector->Position(10);
    EXPECT_THAT(CosmeticsMenu::shownOf({menu.sel.positionTick.begin(), menu.sel.positionTick.end()}), ElementsAre(9));

    const Objects tabs(menu.sel.items.begin(), menu.sel.items.end());
    const Objects ticks(menu.sel.itemsTick.begin(), menu.sel.itemsTick.end());
    // Face tabs and other tabs alternate, so a close-up left on or off by the tab before would be
    // noticed.
    for (const auto& [tab, face] : {std::pair{ItemTab::hares, true},
                                    {ItemTab::nets, false},
                                    {ItemTab::beards, true},
                                    {ItemTab::stadiums, false},
                                    {ItemTab::mustaches, true}}) {
        menu.selector->ItemTabButton(tab);
        EXPECT_THAT(CosmeticsMenu::shownOf(tabs), ElementsAre(static_cast<int>(tab)));
        EXPECT_THAT(CosmeticsMenu::shownOf(ticks), ElementsAre(static_cast<int>(tab)));
        EXPECT_EQ(CosmeticsMenu::shown(menu.sel.faceCloseUp), face);
    }

    menu.selector->TeamChoosebutten();
    // The fixture starts with teamsItems[1] shown, so both calls have something to change.
    EXPECT_TRUE(CosmeticsMenu::shown(menu.sel.teamsItems[0]));
    EXPECT_FALSE(CosmeticsMenu::shown(menu.sel.teamsItems[1]));
    menu.selector->TeamChoosebuttenBack();
    EXPECT_FALSE(CosmeticsMenu::shown(menu.sel.teamsItems[0]));
    EXPECT_TRUE(CosmeticsMenu::shown(menu.sel.teamsItems[1]));

    menu.selector->Gem();
    EXPECT_FALSE(CosmeticsMenu::shown(menu.sel.shopItem[0]));
    EXPECT_TRUE(CosmeticsMenu::shown(menu.sel.shopItem[1]));
    // The tab of the open page is the one that cannot be pressed.
    EXPECT_TRUE(menu.sel.coinTab->interactable());
    EXPECT_FALSE(menu.sel.gemTab->interactable());
    menu.selector->Coin();
    EXPECT_TRUE(CosmeticsMenu::shown(menu.sel.shopItem[0]));
    EXPECT_FALSE(menu.sel.coinTab->interactable());
    EXPECT_TRUE(menu.sel.gemTab->interactable());
}

} // namespace
} // namespace chaman
