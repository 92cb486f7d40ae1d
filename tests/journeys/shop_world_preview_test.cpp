// The coin shop shows its ground items as a match would before they are bought: the ground, the pitch, the nets and
// the weather in a corner of the stadium, and lets its commentators be heard.
#include "art/cosmetics_looks.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "scenes/menu/item_names.h"
#include "scenes/menu/shop_preview.h"
#include "support/journey.h"

#include <fmt/format.h>

namespace chaman {
namespace {

using menu::itemName;
using testing::Contains;

constexpr int coins = 200000;

/// The shop open on a tab, with nothing bought.
void openTab(Journey& game, std::string_view tab) {
    game.returnWith(0, coins);
    game.press("menu.shop");
    game.press(fmt::format("shop.tab.{}", tab));
}

Object& world(Journey& game) {
    return *game.scene().root().findDescendant("ground view");
}

/// The picture that the preview's turf, or its goal's net, wears.
Picture worn(Journey& game, std::string_view part) {
    return world(game).findDescendant(part)->get<Renderer>().material()->texture;
}

/// What the preview's caption reads on the screen: the name of what it shows, over how to see another.
std::string caption(Journey& game) {
    for (const std::string& text : game.labels()) {
        if (text.find("تا اینجا ببینی") != std::string::npos) {
            return text.substr(0, text.find('\n'));
        }
    }
    return {};
}

/// The one item of a group of the preview that shows, or -1.
int shownOf(Journey& game, std::string_view group) {
    int shown = -1;
    for (int item = 0; Object* one = world(game).findDescendant(fmt::format("{}{}", group, item)); ++item) {
        if (one->active()) {
            EXPECT_EQ(shown, -1) << group << " shows two at once";
            shown = item;
        }
    }
    return shown;
}

TEST(ShopWorldPreview, EachGroundItemIsSeenAsTheMatchDressesItBeforeItIsBought) {
    struct Case {
        Category category;
        std::string_view tab;
        int item;
        std::function<bool(Journey&)> dressed; ///< The preview shows the item in the match's own look.
    };
    const std::array<Case, 4> cases{{
        {Category::grass, "Grass", 4,
         [](Journey& g) { return worn(g, "pitch") == art::cosmetic::grassMaterial(4).texture; }},
        {Category::net, "Net", 5,
         [](Journey& g) {
             return worn(g, "netCalm") == art::cosmetic::netMaterial(5, false).texture &&
                    worn(g, "netRoof") == art::cosmetic::netMaterial(5, true).texture;
         }},
        {Category::stadium, "Stadium", 2, [](Journey& g) { return shownOf(g, "Stadiums") == 2; }},
        {Category::weather, "Weather", 3, [](Journey& g) { return shownOf(g, "Weathers") == 3; }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Journey game;
        openTab(game, c.tab);
        ASSERT_TRUE(world(game).active()) << "the tab shows the ground in place of the player";
        EXPECT_EQ(caption(game), itemName(c.category, 0) + "، انتخاب‌شده") << "it opens on what is in use";
        EXPECT_FALSE(c.dressed(game));

        game.press(fmt::format("shop.look.{}.{}", c.tab, c.item));
        EXPECT_TRUE(c.dressed(game));
        EXPECT_EQ(caption(game), itemName(c.category, c.item)) << "the preview names what it shows";
        const std::string key{rowOf(c.category).key};
        EXPECT_EQ(game.get(key), 0) << "looking wears nothing";
        EXPECT_EQ(game.get(rowOf(c.category).ownershipKey(c.item)), 0) << "looking buys nothing";
        EXPECT_EQ(game.get("MoneyAmount"), coins);

        // Another tab and back: the preview shows what is worn again.
        game.press("shop.tab.Ball");
        EXPECT_FALSE(world(game).active()) << "the player's tabs show the player";
        game.press(fmt::format("shop.tab.{}", c.tab));
        EXPECT_FALSE(c.dressed(game));
    }
}

TEST(ShopWorldPreview, TheNetsAreSeenFromInFrontOfTheGoalsBackWhereTheirPatternReads) {
    Journey game;
    openTab(game, "Net");
    const ui::Stage& stage = *world(game).findDescendant("ground stage")->find<ui::Stage>();
    // The back net faces along the pitch: seen edge on, a pattern reads as dots and rows.
    const Vec3 look = glm::normalize(stage.view.target - stage.view.eye);
    const float offNormal = std::acos(-look.x) * 180 / 3.14159265F;
    EXPECT_LT(offNormal, 45) << "degrees off the back net's face";
}

TEST(ShopWorldPreview, ATilesPictureThatTheKeysReachWearsARingAsAButtonDoes) {
    // A ground item's picture and a commentator's, both of which a press uses.
    for (const auto& [tab, picture] : {std::pair{"Net", "shop.look.Net.0"}, {"Reporter", "shop.listen.Reporter.1"}}) {
        Journey game;
        openTab(game, tab);
        const auto tap = [&game](Key key) {
            game.key(key, true);
            game.key(key, false);
            game.wait(0.05F);
        };
        const auto focused = [&game] {
            const ui::Button* focus = game.scene().canvas().focus();
            return focus ? focus->object().name() : std::string{};
        };
        // Down to the row of pictures, then along it: the first item's stands rightmost, as the page reads.
        const std::string row = std::string{picture}.substr(0, std::string_view{picture}.rfind('.') + 1);
        for (int step = 0; step < 12 && focused() != picture; ++step) {
            const bool below = focused().starts_with("shop.wear") || focused().starts_with("shop.buy");
            tap(focused().starts_with(row) ? Key::right : below ? Key::up : Key::down);
        }
        ASSERT_EQ(focused(), picture) << "the keys reach the picture";
        const Object& ring = *game.find(picture).findDescendant("focus");
        EXPECT_TRUE(ring.active()) << tab;
        tap(Key::down);
        EXPECT_FALSE(ring.active()) << tab << ": the ring leaves with the focus";
    }
}

TEST(ShopWorldPreview, TheFrameMarksTheTileThatThePreviewShowsAndABoughtItemIsShownWorn) {
    Journey game;
    openTab(game, "Stadium");
    const auto ringed = [&game] {
        std::vector<int> shown;
        const auto& rings = world(game).get<menu::WorldPreview>().settings().rings;
        const Objects& stadiums = rings[static_cast<std::size_t>(Category::stadium)];
        for (std::size_t i = 0; i < stadiums.size(); ++i) {
            if (stadiums[i]->active()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    };
    EXPECT_EQ(ringed(), std::vector<int>{0});
    game.press("shop.look.Stadium.3");
    EXPECT_EQ(ringed(), std::vector<int>{3});
    game.press("shop.buy.Stadium.3");
    EXPECT_EQ(shownOf(game, "Stadiums"), 3);
    EXPECT_EQ(caption(game), itemName(Category::stadium, 3) + "، انتخاب‌شده")
        << "one chooses a stadium, not wears it";
}

TEST(ShopWorldPreview, TheWeatherDimsThePreviewsLightAloneAndGivesItBackWhenThePlayerShows) {
    Journey game;
    openTab(game, "Weather");
    const Lighting menu = game.scene().state<Lighting>();
    const ui::Stage& stage = *world(game).findDescendant("ground stage")->find<ui::Stage>();
    const float clear = stage.view.lighting.ambient.r;
    game.press("shop.look.Weather.1");
    EXPECT_LT(stage.view.lighting.ambient.r, clear * 0.95F) << "the rain's clouds dim the ground";
    EXPECT_EQ(game.scene().state<Lighting>().ambient.r, menu.ambient.r) << "and not the menu behind it";
    game.press("shop.tab.Ball");
    EXPECT_NEAR(stage.view.lighting.ambient.r, clear, clear * 0.01F);
}

TEST(ShopWorldPreview, ACommentatorIsHeardFromHisTile) {
    Journey game;
    openTab(game, "Reporter");
    game.game().audio().takeStarted();
    game.press("shop.listen.Reporter.3");
    EXPECT_THAT(game.game().audio().takeStarted(), Contains("commentary/3/what_a_goal"));
    EXPECT_EQ(game.get("Reporter"), 0);
}

} // namespace
} // namespace chaman
