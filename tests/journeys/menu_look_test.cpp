/*
 * Drives the menu scene through its pages, panels and prompts and measures the text that ends up
 * on the canvas. The tests of text size repeat one cycle: write to the save or press a button, let
 * the scene take it up, and expect smallTexts() to come back empty, so that a failure lists the
 * offending texts with their sizes. The last two tests use positions and the list of buttons
 * instead, to check how the offers stack and which of two prompts comes first. Each test has its
 * own game, while the text layouter is shared by the suite.
 */
#include "economy/prices.h"
#include "platform/adverts/house_adverts.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "support/journey.h"

#include <fmt/format.h>

namespace chaman {
namespace {

using testing::IsEmpty;

/// The menu as a player sees it, with an eye on how large every text ends up once it has shrunk to fit.
class MenuLook : public testing::Test {
protected:
    // Built once before the first test and freed after the last, so no test may delete or replace
    // it.
    static void SetUpTestSuite() { layouter = new TextLayouter; }
    static void TearDownTestSuite() {
        delete layouter;
        layouter = nullptr;
    }

    void SetUp() override {
        // The save has to be filled before the scene loads, or the menu would open on the
        // first-run prompts instead of its main page.
        game.returning();
        game.load("Menu");
    }

    /// Every text in view that is drawn smaller than a child can read: "text at 17.5".
    std::vector<std::string> smallTexts() {
        constexpr float smallest = 20;
        // Keeps rounding in the scale from failing a text that sits at the limit: 19.8 passes,
        // 19.7 is reported.
        constexpr float slack = 0.25F;
        std::vector<std::string> small;
        for (const ui::Placed& placed : game.scene().canvas().layout()) {
            // A label scrolled or masked out of its clip leaves an empty rectangle and is skipped;
            // one that shows only in part is still measured.
            const ui::Rect visible = placed.rect.intersection(placed.clip);
            const auto* label = placed.object->find<ui::Label>();
            if (label == nullptr || !label->running() || label->text().empty() || placed.opacity <= 0 ||
                visible.empty()) {
                continue;
            }
            // The layouter works in the label's own units, so the placed box is divided by the
            // scale and the size found is multiplied by it again. A box 300 wide at scale 0.5 is
            // laid out as 600; a size of 36 there is 18 on the canvas, which is too small.
            const float size = layouter->layout(label->text(), label->style, placed.rect.size / placed.scale)->size;
            if (size * placed.scale < smallest - slack) {
                small.push_back(fmt::format("{} at {:.1f}", label->text(), size * placed.scale));
            }
        }
        return small;
    }

    // Gives the running scene time to take up values just written with set(), where no reload or
    // press does it.
    void settle() { game.wait(0.5F); }

    static TextLayouter* layouter;
    Journey game;
};

TextLayouter* MenuLook::layouter = nullptr;

TEST_F(MenuLook, EveryPageAndPanelWritesItsTextLargeEnough) {
    EXPECT_THAT(smallTexts(), IsEmpty()) << "main page";
    // Each pair is a button of the main page and the one that leads back to it; a wrong second
    // name would leave the next press without its button.
    for (const auto& [open, back] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"menu.competitions", "back"},
             {"menu.cards", "back"},
             {"menu.showcase", "back"},
             {"menu.settings", "back"},
             {"menu.exit", "confirm.no"},
             {"menu.bigprize", "back"},
             {"menu.instagram", "follow.collect"},
             {"menu.youtube", "follow.collect"},
         }) {
        game.press(open);
        EXPECT_THAT(smallTexts(), IsEmpty()) << open;
        game.press(back);
    }
    for (const auto& [open, what] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"settings.rename", "the name's dialog"}, {"settings.reset", "the reset's question"}}) {
        game.press("menu.settings");
        game.press(open);
        EXPECT_THAT(smallTexts(), IsEmpty()) << what;
        // Both dialogs are declined, so neither the name nor the save changes before the steps
        // below.
        game.press(open == "settings.rename" ? "rename.cancel" : "confirm.no");
        game.press("back");
    }
    // The loop above saw this page only before the prize was begun.
    game.press("menu.bigprize");
    game.press("bigprize.begin");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "the big prize's ladder begun";
    game.press("back");
    game.press("menu.statistics");
    for (const std::string_view tab : {"friendly", "league", "jamhazfi", "afc", "national", "asianational"}) {
        game.press(fmt::format("statistics.tab.{}", tab));
        EXPECT_THAT(smallTexts(), IsEmpty()) << "statistics of " << tab;
    }
}

TEST_F(MenuLook, TheFirstRunsNameAndWelcomeWriteLargeEnough) {
    // SetUp has already loaded the menu for a returning player, so clearing the flags shows the
    // name prompt only after a second load.
    game.set("CreateClose", 0);
    game.set("oncereward", 0);
    game.load("Menu");
    game.type("سارا");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "the name, with its letters counted";
    game.press("name.ok");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "the welcome";
}

TEST_F(MenuLook, TheTicketsTheTeamListsAndTheGemWarningWriteLargeEnough) {
    game.set("GemAmount", 200);
    game.set("afc", 1);
    game.press("menu.competitions");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "tickets on sale, held, wanting a club";
    // Choosing a club while the page is open moves its tickets on from wanting a club; 200 gems
    // are too few for the league, which then offers league.nogems.
    game.set("Team", 3);
    settle();
    EXPECT_THAT(smallTexts(), IsEmpty()) << "tickets short of gems";
    game.press("league.nogems");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "gem warning";
    game.press("warning.ok");
    // The ticket set at the start lets the player in here without buying one.
    game.press("afc.enter");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "a team list";
}

TEST_F(MenuLook, EveryBagWritesWhatItHoldsLargeEnoughOnOfferOpenedAndNext) {
    game.press("menu.bags");
    for (int j = 1; j <= bagsPerPack; ++j) {
        // The state key and the menu key of a pack must agree, so they travel together; an opened
        // bag keeps the menu value of an offered one.
        for (const auto& [state, menu, what] : {std::tuple{bag_step::offered(j), bag_step::menuOffered(j), "offered"},
                                                {bag_step::open(j), bag_step::menuOffered(j), "opened"},
                                                {bag_step::closed(j), bag_step::menuClosed(j), "next"}}) {
            for (int pack = 0; pack < bagPacks; ++pack) {
                game.set(bagStateKeys[static_cast<std::size_t>(pack)], state);
                game.set(bagMenuKeys[static_cast<std::size_t>(pack)], menu);
            }
            settle();
            EXPECT_THAT(smallTexts(), IsEmpty()) << "bag " << j << " of each pack, " << what;
        }
    }
}

TEST_F(MenuLook, EveryPackPanelAndTheLevelUpWriteLargeEnough) {
    game.set("LevupAmount", 10);
    settle();
    EXPECT_THAT(smallTexts(), IsEmpty()) << "level-up";
    for (int state = 1; state <= 6; ++state) {
        for (int panel = 1; panel <= 4; ++panel) {
            game.set(fmt::format("PackPanel{}", panel), 1);
            game.set(fmt::format("ChangeAllPackPanel{}", panel), state);
        }
        settle();
        EXPECT_THAT(smallTexts(), IsEmpty()) << "pack panels in state " << state;
    }
}

TEST_F(MenuLook, TheVideoTheFirstRunAndTheLongestNameWriteLargeEnough) {
    game.press("menu.video");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "video ready";
    game.press("video.watch");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "the house advert";
    // Closing the advert before it has run out leads to the panel for a video cut short.
    game.press("advert.close");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "video cut short";
    game.press("video.dismiss");

    game.set("CreateClose", 0);
    game.set("oncereward", 0);
    game.load("Menu");
    // Eighteen letters without a space leave no place to break the line.
    game.type("محمدرضامحمدرضامحمد");
    settle();
    EXPECT_THAT(smallTexts(), IsEmpty()) << "naming";
    game.press("name.ok");
    EXPECT_THAT(smallTexts(), IsEmpty()) << "welcome, and the name in the top bar";
}

// The offers along the left stand one under another, whichever follow rewards have been taken: none leaves a gap.
TEST_F(MenuLook, TheOffersCloseUpWhenAFollowRewardIsTaken) {
    // Measured while neither reward is taken, as the yardstick for every case below; y falls down
    // the page, so the pitch is positive.
    const float first = game.where("menu.video").y;
    const float pitch = first - game.where("menu.instagram").y;
    ASSERT_GT(pitch, 0) << "the offers go down the page";
    for (const auto& [instagram, youtube] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        game.set("InstagramBlock", instagram);
        game.set("YoutubeBlock", youtube);
        game.load("Menu");
        std::vector<float> tops;
        for (const std::string_view offer : {"menu.video", "menu.instagram", "menu.youtube"}) {
            if (game.canPress(offer)) {
                tops.push_back(game.where(offer).y);
            }
        }
        ASSERT_EQ(tops.size(), static_cast<std::size_t>(3 - instagram - youtube));
        for (std::size_t i = 0; i < tops.size(); ++i) {
            // The index counts the offers still standing. With first at 600, a pitch of 100 and
            // instagram taken, youtube has index 1 and must stand at 500, where instagram was.
            EXPECT_FLOAT_EQ(tops[i], first - static_cast<float>(i) * pitch)
                << "offer " << i << " with instagram " << instagram << ", youtube " << youtube;
        }
    }
}

// A title's pack and the level-up gift, both due, come one after the other and never under a double shade.
TEST_F(MenuLook, ThePackWaitsForTheLevelUpGift) {
    game.set("LevupAmount", 10);
    game.set("PackPanel1", 1);
    game.set("ChangeAllPackPanel1", 1);
    settle();
    EXPECT_THAT(game.buttons(),
                testing::AllOf(testing::Contains("levelup.collect"), testing::Not(testing::Contains("pack.collect"))));
    // Collecting the gift must bring the pack up by itself, with no reload.
    game.press("levelup.collect");
    EXPECT_THAT(game.buttons(), testing::Contains("pack.collect"));
}

} // namespace
} // namespace chaman
