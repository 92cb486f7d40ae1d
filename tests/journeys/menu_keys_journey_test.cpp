#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "support/journey.h"

namespace chaman {
namespace {

void tap(Journey& journey, Key key) {
    journey.key(key, true);
    journey.runFrames(1);
    journey.key(key, false);
    journey.wait(0.5F);
}

std::string focused(Journey& journey) {
    const ui::Button* focus = journey.scene().canvas().focus();
    return focus ? focus->object().name() : "nothing";
}

struct Way {
    std::vector<std::string_view> to; ///< The presses from the main page to the page that the opener is on.
    std::string_view opener;
};

// Escape closes a page, a panel or a scene opened from a button, and leaves the focus on that button: on the card's
// enter where its buy stood, and on the main page's button after a scene of its own. The first Enter then opens it
// again, rather than only showing where the focus is, and the arrows go on from there.
TEST(MenuKeysJourney, AfterEscapeTheFocusRestsOnWhatOpenedThePageAndEnterPressesIt) {
    const std::vector<Way> ways{
        {{}, "menu.competitions"},
        {{}, "menu.settings"},
        {{}, "menu.statistics"},
        {{}, "menu.bags"},
        {{}, "menu.shop"},
        {{}, "menu.showcase"},
        {{}, "menu.quick"},
        {{}, "menu.eleven"},
        {{"menu.competitions"}, "national.buy"},
        {{"menu.competitions", "national.buy", "national.team.1"}, "national.begin"},
        {{"menu.bigprize"}, "bigprize.begin"},
        {{"menu.bags"}, "bag.offer.1"},
        {{"menu.settings"}, "settings.rename"},
        {{"menu.settings"}, "settings.reset"},
    };
    for (const Way& way : ways) {
        Journey game;
        game.returnWith(5000, 50000);
        for (const std::string_view press : way.to) {
            game.press(press);
        }
        game.press(way.opener);
        const std::vector<std::string> opened = game.buttons();
        const std::string scene = game.scene().name();
        tap(game, Key::escape);
        ASSERT_NE(game.buttons(), opened) << way.opener << ": Escape closes what it opened";
        const std::string rests = focused(game);
        tap(game, Key::enter);
        EXPECT_EQ(game.buttons(), opened) << way.opener << ": the first Enter, with the focus on " << rests;
        EXPECT_EQ(game.scene().name(), scene) << way.opener;
    }
}

TEST(MenuKeysJourney, TheArrowsGoOnFromTheButtonThatTheFocusCameBackTo) {
    Journey game;
    game.returnWith(5000, 50000);
    game.press("menu.settings");
    tap(game, Key::escape);
    EXPECT_EQ(focused(game), "menu.settings");
    tap(game, Key::left);
    EXPECT_NE(focused(game), "menu.settings");
    tap(game, Key::right);
    EXPECT_EQ(focused(game), "menu.settings");
}

// A page opened by the keys takes the focus onto its own button, not onto the back button that slides in first, so
// that a second Enter goes on into the page rather than out of it.
TEST(MenuKeysJourney, APageOpenedByEnterFocusesItsOwnButtonNotItsBack) {
    Journey game;
    game.returnWith(5000, 50000);
    for (int step = 0; step < 4 && focused(game) != "menu.bigprize"; ++step) {
        tap(game, Key::down);
    }
    ASSERT_EQ(focused(game), "menu.bigprize");
    tap(game, Key::enter);
    EXPECT_EQ(focused(game), "bigprize.begin");
    tap(game, Key::enter);
    EXPECT_TRUE(game.canPress("bigprize.play.1")) << "the second Enter began the ladder";

    // A question of two answers still starts on the one that backs out.
    tap(game, Key::escape);
    tap(game, Key::escape);
    EXPECT_EQ(focused(game), "confirm.no");
}

} // namespace
} // namespace chaman
