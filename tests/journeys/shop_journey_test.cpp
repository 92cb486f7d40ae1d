/*
 * Plays whole sessions of the game by pressing named buttons, then checks the coin shop through
 * stored keys, labels, button names, started sounds and the objects drawn. Tests store keys first
 * and load a scene afterwards, since the load is what reads them; a key changed while a scene runs
 * is followed by a short wait, so that frames pass before the check. The first test carries one
 * purchase of each kind from the menu through a restart into a match, and the rest each take one
 * side of the shop. Nothing is shared between tests but constants and small helpers, because each
 * Journey is a game of its own.
 */
#include "art/crests.h"
#include "kits/team_kits.h"
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "presentation/shop_item_in_game.h"
#include "scenes/menu/item_names.h"
#include "scenes/menu/menu_context.h"
#include "shared/counters.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace chaman {
namespace {

/// A name as a caption holds it on one line.
std::string heldTogether(std::string name) {
    // Each step puts a two-byte no-break space in place of one byte, so the string grows while it
    // is searched. The search may resume at the same index, because neither byte of U+00A0 in
    // UTF-8 equals a plain space.
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at)) {
        name.replace(at, 1, "\u00A0");
    }
    return name;
}

using testing::Contains;
using testing::Not;

/// One item of every kind, each a different number, so that a mix-up of numbers or kinds shows.
struct Choice {
    Category category;
    // The number in the item's button names and in its stored key; 0 is the free default, so no
    // row here uses it.
    int item;
};
// More rows than categoryCount do not compile, but fewer would leave zeroed rows at the end. The
// first test repeats these numbers as literals, such as 7 - 1 for the hair and 14 for the club, so
// a change here must be made there too.
constexpr std::array<Choice, categoryCount> choices{{{Category::ball, 9},
                                                     {Category::shoe, 10},
                                                     {Category::hare, 7},
                                                     {Category::beard, 5},
                                                     {Category::mustache, 3},
                                                     {Category::head, 2},
                                                     {Category::net, 4},
                                                     {Category::grass, 1},
                                                     {Category::stadium, 3},
                                                     {Category::weather, 2},
                                                     {Category::reporter, 4},
                                                     {Category::team, 14}}};
// What must be left in the wallet after the purchases. It is not zero, so a wallet that was
// emptied or floored at zero cannot pass for one charged correctly.
constexpr int spare = 1234;
constexpr int position = 6;

// Reads the prices from the same table as the shop, so a change of price does not break the test.
int totalPrice() {
    int total = 0;
    for (const Choice& c : choices) {
        total += priceOf(c.category, c.item);
    }
    return total;
}

// Gives the index of the shown object, or -1 when none is. A second shown object fails the test
// without stopping it, and the later index is returned.
int shownIndex(const Objects& group) {
    int shown = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->shown()) {
            EXPECT_EQ(shown, -1) << "two shown at once";
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

// The order matters: a wear button exists only for an owned item that is not in use, so each press
// changes which buttons the next check may find.
TEST(ShopJourney, BuysAndWearsOneOfEachKindAndFindsThemAfterARestartInThePreviewAndTheMatch) {
    Journey game;
    game.set("CreateClose", 1);
    game.set("oncereward", 1);
    // The wallet holds exactly the sum of the prices plus 1234, so one wrong, missing or doubled
    // charge shows in the remainder.
    game.set("MoneyAmount", totalPrice() + spare);
    game.load("Menu");
    game.press("menu.shop");
    for (const Choice& c : choices) {
        const std::string key(rowOf(c.category).key);
        game.press("shop.tab." + key);
        EXPECT_THAT(game.buttons(), Not(Contains(fmt::format("shop.wear.{}.{}", key, c.item)))) << "not owned yet";
        game.press(fmt::format("shop.buy.{}.{}", key, c.item));
        EXPECT_THAT(game.buttons(), Not(Contains(fmt::format("shop.buy.{}.{}", key, c.item)))) << "paid twice";
        // Bought, it is worn at once, with no second press.
        EXPECT_EQ(game.get(key), c.item) << key;
        EXPECT_THAT(game.buttons(), Not(Contains(fmt::format("shop.wear.{}.{}", key, c.item)))) << "worn already";
    }
    // Positions are worn without being bought: there is no buy press here, and the wallet must
    // still equal the spare coins afterwards.
    game.press("shop.tab.Position");
    game.press(fmt::format("shop.wear.Position.{}", position));
    EXPECT_EQ(game.get("MoneyAmount"), spare);
    EXPECT_TRUE(game.shows(std::to_string(spare))) << "the top bar's coins";

    // From here on, what the test sees has to come from what the game saved, not from the state of
    // the session that did the buying.
    game.restart();
    game.load("Menu");
    EXPECT_EQ(game.get("MoneyAmount"), spare);
    EXPECT_EQ(game.get("Position"), position);
    const auto& parts = game.scene().state<menu::MenuParts>();
    const PlayerFaceChange::Settings& preview = parts.preview->settings();
    // The hair, beard and moustache lists have no object for the default, so item 7 stands at
    // index 6. The heads include their default at 0, so head 2 stands at index 2.
    EXPECT_EQ(shownIndex(preview.hares), 7 - 1);
    EXPECT_EQ(shownIndex(preview.beards), 5 - 1);
    EXPECT_EQ(shownIndex(preview.mustaches), 3 - 1);
    EXPECT_EQ(shownIndex(preview.heads), 2);
    // Material lists are indexed by the item number itself: ball 9 wears entry 9 and shoe 10 entry
    // 10.
    EXPECT_EQ(preview.ball->get<Renderer>().material(), preview.ballMaterials[9]);
    EXPECT_EQ(preview.shoes[1]->get<Renderer>().material(), preview.shoeMaterials[10]);
    // The sleeve's badge carries the worn club's crest, as in the match below.
    const Team& club = *DomesticClubNames.at(14);
    // The expected crest is built from the club's home shirt and second colour, so the club must
    // have a home kit. The same picture is compared with the marks in the match further down.
    const Picture crest = art::crestPicture(club.id, homeKitOf(club.id)->shirt, homeKitOf(club.id)->second);
    game.press("menu.shop");
    const Object* sleeve = game.find("preview").findDescendant("position");
    // Fatal checks, since the lines after them dereference the pointers.
    ASSERT_NE(sleeve, nullptr);
    const Object* sleeveCrest = sleeve->findDescendant("club");
    ASSERT_NE(sleeveCrest, nullptr);
    EXPECT_TRUE(sleeveCrest->active());
    EXPECT_EQ(sleeveCrest->get<Renderer>().material()->texture, crest);
    for (const Choice& c : choices) {
        const std::string key(rowOf(c.category).key);
        game.press("shop.tab." + key);
        const std::vector<std::string> buttons = game.buttons();
        EXPECT_THAT(buttons, Not(Contains(fmt::format("shop.buy.{}.{}", key, c.item)))) << "still owned";
        EXPECT_THAT(buttons, Not(Contains(fmt::format("shop.wear.{}.{}", key, c.item)))) << "still worn";
        // Item 0 has a wear button exactly because another item of its kind is in use.
        EXPECT_THAT(buttons, Contains(fmt::format("shop.wear.{}.0", key))) << "the default can be worn again";
    }

    // Only the worn club may be chosen.
    game.press("back");
    // Gems for the ticket bought below; the wait lets the open menu take in the new amount before
    // the button is pressed.
    game.set("GemAmount", 1000);
    game.wait(0.1F);
    game.press("menu.competitions");
    game.press("league.buy");
    EXPECT_TRUE(game.canPress("league.team.14"));
    EXPECT_FALSE(game.canPress("league.team.1"));

    game.load("Game");
    auto* worn = game.find("worn items").find<ShopItemInGame>();
    ASSERT_NE(worn, nullptr);
    const ShopItemInGame::Settings& settings = worn->settings();
    const ShopItemInGame::Body& body = settings.bodies[0];
    EXPECT_EQ(shownIndex(body.hares), 7 - 1);
    EXPECT_EQ(shownIndex(body.beards), 5 - 1);
    EXPECT_EQ(shownIndex(body.mustaches), 3 - 1);
    EXPECT_EQ(shownIndex(body.heads), 2);
    EXPECT_EQ(body.shoes[0]->get<Renderer>().material(), settings.shoeMaterials[10]);
    EXPECT_EQ(settings.ball->get<Renderer>().material(), settings.ballMaterials[9]);
    EXPECT_EQ(settings.grass->get<Renderer>().material(), settings.grassMaterials[1]);
    // Panels share net materials in pairs: panels 0 and 1 use row 0, panels 2 and 3 use row 1,
    // each at column 4, the net bought above.
    for (const auto& goal : settings.nets) {
        for (std::size_t panel = 0; panel < goal.size(); ++panel) {
            ASSERT_NE(goal[panel].get(), nullptr) << "net panel " << panel;
            EXPECT_EQ(goal[panel]->get<Renderer>().material(), settings.netMaterials[panel / 2][4]);
        }
    }
    // Stadiums and weathers keep their default at index 0, so the item number is the index, with
    // no 1 taken off as for the hair.
    EXPECT_EQ(shownIndex(settings.stadiums), 3);
    // The position's number and boot pieces are drawn, and beside them the worn club's marks, and nothing of the
    // other nine positions.
    for (int p = 1; p <= positionCount; ++p) {
        // Positions count from 1 and the lists from 0, with two boot pieces to a position:
        // position 6 is index 5 and owns boot pieces 10 and 11.
        const auto i = static_cast<std::size_t>(p - 1);
        const bool chosen = p == position;
        EXPECT_EQ(settings.positionItems[i]->active(), chosen) << "position " << p;
        EXPECT_EQ(settings.positionItemsBlock[i]->active(), chosen) << "the club's mark of position " << p;
        // Checked for every position and not just the chosen one, so the hidden marks must carry
        // the worn club's crest as well.
        EXPECT_EQ(settings.positionItemsBlock[i]->get<Renderer>().material()->texture, crest);
        for (const std::size_t boot : {2 * i, 2 * i + 1}) {
            EXPECT_EQ(settings.shoesPositionItems[boot]->active(), chosen) << "position " << p;
            EXPECT_EQ(settings.shoesPositionItemsBlock[boot]->active(), chosen) << "position " << p;
        }
    }
    EXPECT_EQ(shownIndex(settings.weathers), 2);
    for (std::size_t group = 0; group < settings.reporters.size(); ++group) {
        // The reporters have no group for the silent default, so commentator 4 is group 3.
        EXPECT_EQ(settings.reporters[group][0]->shown(), group == 3) << "commentator " << group + 1;
    }
    EXPECT_EQ(game.get("MoneyAmount"), spare);
}

// The close-ups' figures wear the worn club's shirt, as the whole figure does, not the plain kit under it.
TEST(ShopJourney, TheCloseUpsWearTheWornClubsShirt) {
    Journey game;
    game.returning();
    game.set("team2", 1);
    game.set("Team", 2);
    game.load("Menu");
    game.press("menu.shop");
    const auto& settings = game.scene().state<menu::MenuParts>().selector->settings();
    // Expects a torso with a renderer below the figure; without one the test crashes instead of
    // failing.
    const auto shirtOf = [](const Object& figure) {
        return figure.findDescendant("torso")->get<Renderer>().material()->texture;
    };
    game.press("shop.tab.Ball");
    // The shirt to compare with is read on the ball's tab, where the whole figure stands, before a
    // close-up takes its place.
    const Picture worn = settings.kitPreview->get<Renderer>().material()->texture;
    for (const auto& [tab, closeUp] : {std::pair{"Hare", "close-up"}, {"Shoe", "boots close-up"}}) {
        game.press(fmt::format("shop.tab.{}", tab));
        EXPECT_TRUE(shirtOf(game.find(closeUp)) == worn) << tab;
    }
}

TEST(ShopJourney, TheFaceCloseUpComesWithTheFaceTabsAloneAndTheBootsCloseUpWithTheBootsTab) {
    Journey game;
    game.set("CreateClose", 1);
    game.set("oncereward", 1);
    game.load("Menu");
    game.press("menu.shop");
    const Ref<Object> closeUp = game.scene().state<menu::MenuParts>().selector->settings().faceCloseUp;
    const Object& boots = game.find("boots close-up");
    // The tabs that the selector has no handler for are wired by hand, so each of the thirteen is tried.
    for (const auto& [tab, face] : {std::pair{"Hare", true},
                                    {"Head", true},
                                    {"Beard", true},
                                    {"Ball", false},
                                    {"Mustache", true},
                                    {"Weather", false},
                                    {"Hare", true},
                                    {"Reporter", false},
                                    {"Beard", true},
                                    {"Team", false},
                                    {"Mustache", true},
                                    {"Position", false},
                                    {"Shoe", false},
                                    {"Net", false},
                                    {"Grass", false},
                                    {"Stadium", false}}) {
        // The order of the tabs moves between face tabs, and in and out of them, several times, so
        // a close-up left on or not brought back is caught.
        game.press(fmt::format("shop.tab.{}", tab));
        EXPECT_EQ(closeUp->shown(), face) << tab;
        // The tab is a plain character pointer here, so the string_view makes this a comparison of
        // text and not of addresses.
        EXPECT_EQ(boots.shown(), std::string_view(tab) == "Shoe") << tab;
    }

    // Each names what it shows as worn, and follows the keys.
    game.press("shop.tab.Beard");
    // The caption joins head, hair, beard and moustache in that order. Only the space after each
    // comma is a plain one, so a line can break between names but not inside one, and a name typed
    // with plain spaces would not match.
    EXPECT_THAT(game.labels(), Contains(heldTogether("چهرهٔ ساده") + "، " + heldTogether("موی خودت") + "، " +
                                        heldTogether("ریش خودت") + "، " + heldTogether("سبیل خودت")));
    // The keys change while the tab stays open, so the caption must follow them by itself. The
    // beard is left alone and keeps its default name in the expected text.
    game.set("Head", 3);
    game.set("Hare", 2);
    game.set("Mustache", 3);
    game.wait(0.1F);
    EXPECT_THAT(game.labels(),
                Contains(fmt::format("{}، {}، {}، {}", heldTogether(menu::itemName(Category::head, 3)),
                                     heldTogether(menu::itemName(Category::hare, 2)), heldTogether("ریش خودت"),
                                     heldTogether(menu::itemName(Category::mustache, 3)))));
    game.set("Shoe", 4);
    game.press("shop.tab.Shoe");
    EXPECT_THAT(game.labels(), Contains(heldTogether(menu::itemName(Category::shoe, 4))));
    EXPECT_THAT(game.labels(), Not(Contains(heldTogether(menu::itemName(Category::head, 3)) + "، " +
                                            heldTogether(menu::itemName(Category::hare, 2)))));
}

TEST(ShopJourney, TheCloseUpsCaptionStandsAboveThePortraitEvenOnTwoLines) {
    Journey game;
    game.returning();
    // The tallest hair under the longest names, which take two lines.
    game.set("Head", 1);
    game.set("Hare", 8);
    game.set("Beard", 5);
    game.set("Mustache", 5);
    game.load("Menu");
    game.press("menu.shop");
    game.press("shop.tab.Hare");
    // Must match the label letter for letter, since the text is how the caption is found in the
    // layout below.
    const std::string caption =
        fmt::format("{}، {}، {}، {}", heldTogether(menu::itemName(Category::head, 1)),
                    heldTogether(menu::itemName(Category::hare, 8)), heldTogether(menu::itemName(Category::beard, 5)),
                    heldTogether(menu::itemName(Category::mustache, 5)));
    const Object* face = game.scene().state<menu::MenuParts>().selector->settings().faceCloseUp->findDescendant("face");
    std::optional<ui::Rect> words;
    std::optional<ui::Rect> portrait;
    // One pass over the laid-out objects finds both rectangles. A label counts only while it runs,
    // so a switched-off one with the same words is passed over.
    for (const ui::Placed& placed : game.scene().canvas().layout()) {
        const auto* label = placed.object->find<ui::Label>();
        if (label && label->running() && label->text() == caption) {
            words = placed.rect;
        } else if (placed.object == face) {
            portrait = placed.rect;
        }
    }
    ASSERT_TRUE(words && portrait) << "the caption and the portrait are on the screen";
    // Screen y grows downwards, so the words' bottom edge may touch the top of the portrait but
    // not pass it.
    EXPECT_LE(words->bottomRight().y, portrait->topLeft.y) << "the words lie over the hair";
}

TEST(ShopJourney, ATileSaysWhetherItsItemIsWornOrChosenAndMarksTheOneInUse) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.shop");
    // Counts labels that equal the text as a whole. A caption that merely ends in the same word,
    // after an item's name and a comma, is not counted.
    const auto shown = [&game](std::string_view text) { return std::ranges::count(game.labels(), text); };
    // The tab, what its tiles' buttons say, and what the tile of the item in use says instead.
    const std::tuple<std::string_view, std::string_view, std::string_view> tabs[] = {
        {"Hare", "بپوش", "پوشیده"},
        {"Shoe", "بپوش", "پوشیده"},
        {"Net", "انتخاب کن", "انتخاب‌شده"},
        {"Weather", "انتخاب کن", "انتخاب‌شده"},
        {"Reporter", "انتخاب کن", "انتخاب‌شده"},
        {"Stadium", "انتخاب کن", "انتخاب‌شده"}};
    for (const auto& [tab, use, inUse] : tabs) {
        game.press(fmt::format("shop.tab.{}", tab));
        EXPECT_EQ(shown(inUse), 1) << tab << ": the free item is in use";
        // The other group's word must be absent: the hair tab may not say "chosen", and the net
        // tab may not say "worn".
        EXPECT_EQ(shown(use == "بپوش" ? "انتخاب‌شده" : "پوشیده"), 0) << tab;
    }
    game.press("shop.tab.Position");
    // Unlike the other tabs, positions have no free default in use, so the count starts at 0 and
    // stays at 1 once one is picked.
    EXPECT_EQ(shown("انتخاب‌شده"), 0) << "no position is chosen yet";
    game.press("shop.wear.Position.10");
    EXPECT_EQ(shown("انتخاب‌شده"), 1);
    game.press("shop.wear.Position.3");
    EXPECT_EQ(shown("انتخاب‌شده"), 1) << "the mark moves to the position chosen";
}

TEST(ShopJourney, ABuyButtonSaysThatItBuysAndAtWhatPriceAndRingsTheTillAndTooFewCoinsBuzz) {
    // The wallet decides the button: with 100000 coins the tile offers to buy, with none it
    // carries the nocoins name. The coins also pick the category below, so the ball must stay the
    // row with money.
    for (const auto& [coins, tab, button, clip] : {std::tuple{100000, "Ball", "shop.buy.Ball.1", "ui/buy"},
                                                   std::tuple{0, "Shoe", "shop.nocoins.Shoe.1", "ui/error"}}) {
        Journey game;
        game.returning();
        game.set("MoneyAmount", coins);
        game.load("Menu");
        game.press("menu.shop");
        game.press(fmt::format("shop.tab.{}", tab));
        game.wait(0.1F);
        const std::string price = std::to_string(priceOf(coins > 0 ? Category::ball : Category::shoe, 1));
        EXPECT_THAT(game.labels(), Contains(coins > 0 ? "بخر " + price : price)) << button;
        // Drops the sounds started while the shop was opening, so that the next call holds those
        // of the press alone.
        game.game().audio().takeStarted();
        game.press(button);
        // A superset, since other sounds may start as well; the click is expected whether or not
        // the purchase succeeds.
        EXPECT_THAT(game.game().audio().takeStarted(), testing::IsSupersetOf({"ui/click", clip})) << button;
    }
}

TEST(ShopJourney, TheGemPagesTilesLeaveTheShopForTheirPageAndItsBackGoesHome) {
    for (const auto& [tile, heading] :
         {std::pair{"shop.gem.bags", "کیسه‌ها"}, {"shop.gem.tickets", "مسابقات"}}) {
        Journey game;
        game.returning();
        game.load("Menu");
        game.press("menu.shop");
        game.press("shop.gems");
        game.press(tile);
        game.wait(0.5F);
        const std::vector<std::string> shown = game.labels();
        ASSERT_FALSE(shown.empty());
        // The heading has to be the very first label; labels of a shop still open in front of the
        // page would push it back.
        EXPECT_EQ(shown.front(), heading) << tile << " left the shop over its page";
        game.press("back");
        game.wait(0.5F);
        EXPECT_THAT(game.buttons(), Contains("menu.shop")) << tile;
    }
}

TEST(ShopJourney, ThePreviewWearsTheWholeKitOfTheWornClub) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.shop");
    // The shirt's torso hangs from the spine, as the limbs do.
    Object& preview = *game.scene().state<menu::MenuParts>().selector->settings().kitPreview->parent();
    // Collects the mesh of each limb as a bare pointer, so the comparisons below ask whether it is
    // the same mesh and not whether the shapes are alike.
    const auto limbs = [&preview] {
        std::vector<const Mesh*> meshes;
        for (const char* limb : {"armLeft", "armRight", "legLeft", "legRight"}) {
            meshes.push_back(preview.findDescendant(limb)->findDescendant("mesh")->get<Renderer>().mesh().get());
        }
        return meshes;
    };
    const std::vector<const Mesh*> bare = limbs();
    game.set("Team", 2);
    game.wait(0.1F);
    const std::vector<const Mesh*> club = limbs();
    for (std::size_t i = 0; i < club.size(); ++i) {
        EXPECT_NE(club[i], bare[i]) << "limb " << i << " in the training kit under the club's shirt";
    }
    game.set("Team", 17);
    game.wait(0.1F);
    // Compares all four pointers with those of club 2: number 17 must neither change the kit nor
    // bring back the training one.
    EXPECT_EQ(limbs(), club) << "a value that names no club changes nothing";
}

// With no club, a club competition's ticket is not sold: its card and the list of a ticket already held lead to the
// shop's clubs instead, and neither takes a gem.
TEST(ShopJourney, TheWaysFromTheClubNoticesToTheShopTakeNoGemsAndBringTheWalletsUnsavedCoins) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "from the list of a held ticket" : "from the ticket's card");
        Journey game;
        game.returning();
        game.set("GemAmount", 1000);
        game.set("winners", held ? ticket_state::bought : 0);
        game.load("Menu");
        game.press("menu.competitions");
        EXPECT_FALSE(game.canPress("league.buy"));
        EXPECT_THAT(game.labels(), Contains(held ? "ورود" : "اول باشگاه بخر"));
        if (!held) {
            EXPECT_THAT(game.labels(), Contains(std::to_string(ticketRow(Ticket::Winner).gems)))
                << "the ticket's price in sight beside the way to the clubs";
        }
        // A held ticket has one step more: the way to the shop is inside its list, while the card
        // offers it directly.
        if (held) {
            game.press("league.enter");
        }
        const int cheapestClub = priceOf(Category::team, 13);
        // The coins go into the running counter and not into MoneyAmount, so the key can reach
        // this sum only if the way to the shop saves the counter. They pay for club 13 exactly,
        // which is why its buy button is expected at the end.
        game.game().state<WalletCounters>().coins.add(cheapestClub);
        game.press(held ? "clubs.shop" : "league.noclub");
        EXPECT_EQ(game.get("MoneyAmount"), cheapestClub);
        EXPECT_EQ(game.get("GemAmount"), 1000);
        EXPECT_THAT(game.buttons(), Contains("shop.buy.Team.13"));
    }
}

} // namespace
} // namespace chaman

namespace chaman {
namespace {

// Empties the list of started sounds and keeps only the commentary, so a call whose result is
// ignored serves to clear what was heard before.
std::vector<std::string> commentaryHeard(Journey& game) {
    std::vector<std::string> lines;
    for (std::string& clip : game.game().audio().takeStarted()) {
        if (clip.starts_with("commentary/")) {
            lines.push_back(std::move(clip));
        }
    }
    return lines;
}

TEST(ShopJourney, TheWornCommentatorAloneSpeaksAsTheBallCrossesTheZones) {
    for (const int commentator : {0, 1, 3}) {
        Journey game;
        game.set("Reporter", commentator);
        game.load("Game");
        game.wait(0.5F);
        // Throws away what was said at the start of the match, leaving only lines caused by moving
        // the ball.
        commentaryHeard(game);
        // From the player's half through the middle, where the ball waits at kick-off, then out past a passing zone
        // and into the shooting zone.
        for (const float x : {-4.0F, 0.0F, 2.0F, 9.0F, 4.0F}) {
            // The wait after each move lets frames run with the ball there; without it the ball
            // would jump to the last place and the zones between would go unseen.
            game.place("Ball", {x, 3, 0});
            game.wait(0.2F);
        }
        const std::vector<std::string> heard = commentaryHeard(game);
        // Commentator 0 is the silent default, so there is no voice to look for.
        if (commentator == 0) {
            EXPECT_THAT(heard, testing::IsEmpty());
            continue;
        }
        const std::string voice = fmt::format("commentary/{}/", commentator);
        EXPECT_THAT(heard, Contains(voice + "good_chance")) << "the centre";
        // One against one there is nobody to pass to.
        EXPECT_THAT(heard, Not(Contains(testing::AnyOf(voice + "pass", voice + "what_a_pass"))));
        // For commentator 3 every line must begin with "commentary/3/", so a second voice speaking
        // along would fail here.
        for (const std::string& line : heard) {
            EXPECT_TRUE(line.starts_with(voice)) << line;
        }
    }
}

// A club of the friendly's Asian list that is not bought says on its tile what opens it; the one worn is open.
TEST(ShopJourney, ALockedClubsTileSaysThatTheShopSellsIt) {
    Journey game;
    game.returnWith(5000, 0);
    // Only the worn key is set, with no ownership key and no coins, so wearing the club is enough
    // to open its tile.
    game.set("Team", 3);
    game.press("menu.competitions");
    game.press("friendly.buy");
    game.press("friendly.user.list.2");
    const std::vector<std::string> shown = game.labels();
    EXPECT_EQ(std::ranges::count(shown, std::string("در فروشگاه")), 3) << "on the three home clubs not bought";
    EXPECT_THAT(shown, Not(Contains("بپوش در فروشگاه")));
}

// The tabs whose items the figure shows small or not at all name what is worn under it; the others leave it out.
TEST(ShopJourney, TheTabsOfWhatTheFigureShowsSmallNameWhatIsWorn) {
    Journey game;
    game.returning();
    game.set("Position", 10);
    game.load("Menu");
    game.press("menu.shop");
    const std::pair<std::string_view, std::optional<std::string>> tabs[] = {
        {"Ball", heldTogether(menu::itemName(Category::ball, 0)) + "، انتخاب‌شده"},
        {"Position", "پست مهاجم، انتخاب‌شده"},
        {"Reporter", heldTogether(menu::itemName(Category::reporter, 0)) + "، انتخاب‌شده"},
        {"Hare", std::nullopt}, // the close-up names the face's items
    };
    for (const auto& [tab, caption] : tabs) {
        game.press("shop.tab." + std::string(tab));
        const std::vector<std::string> labels = game.labels();
        if (caption) {
            EXPECT_THAT(labels, Contains(*caption)) << tab;
        } else {
            // The tile in use says the bare word, without a comma before it, so this ending
            // matches a caption alone.
            EXPECT_THAT(labels, Not(Contains(testing::EndsWith("، پوشیده")))) << tab;
        }
    }
}

// A tab opens on its worn item, however far down the list it lies: its tile's mark is on the screen.
TEST(ShopJourney, ATabOpensWithItsWornItemInView) {
    struct Case {
        std::string_view tab;
        std::string key;
        int worn;
        std::string_view mark;
    };
    // Both items lie at the end of their lists, 16 clubs and 10 positions, where a list opened at
    // its top would be least likely to show them.
    const Case cases[] = {{"Team", "Team", 16, "پوشیده"}, {"Position", "Position", 10, "انتخاب‌شده"}};
    for (const Case& c : cases) {
        Journey game;
        game.returning();
        game.set("team16", 1);
        game.set(c.key, c.worn);
        game.load("Menu");
        game.press("menu.shop");
        game.press("shop.tab." + std::string(c.tab));
        // The whole label must equal the mark, so the caption that names the worn position before
        // the same word cannot satisfy this in the tile's place.
        EXPECT_THAT(game.labels(), Contains(std::string(c.mark))) << c.tab;
    }
}

} // namespace
} // namespace chaman
