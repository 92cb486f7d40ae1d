#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "support/journey.h"

#include <fmt/format.h>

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

/// Whether the named button wears the keys' ring.
bool ringed(Journey& journey, std::string_view name) {
    const Object* ring = journey.find(name).findDescendant("focus");
    return ring != nullptr && ring->active();
}

/// From a new season or cup with the club worn to its first match, by the buttons.
void toFirstMatch(Journey& game, const std::string& word) {
    game.returnWith(5000, 50000);
    game.set("Team", 3);
    game.press("menu.competitions");
    game.press(word + ".buy");
    game.press(word + ".team.3");
    game.press(word + ".begin");
    game.press(word + ".play.1");
}

// Back from a won match by Enter alone, the keys rest on the next round, never on the way out of the competition,
// and the next Enter plays it.
TEST(MenuKeysJourney, BackFromAWonMatchTheKeysRestOnTheNextRound) {
    for (const std::string word : {"league", "jamhazfi"}) {
        Journey game;
        toFirstMatch(game, word);
        EXPECT_EQ(game.playMatch(1, 0), "Player Wins");
        tap(game, Key::enter); // on, the star left where it stands
        EXPECT_EQ(game.scene().name(), "Menu");
        tap(game, Key::enter); // back to the competition, which goes on
        const std::string next = word + ".play.2";
        EXPECT_EQ(focused(game), next) << word;
        EXPECT_TRUE(ringed(game, next)) << word;
        tap(game, Key::enter);
        EXPECT_NE(game.scene().name(), "Menu") << word << ": the next round is played";
    }
}

// A lost cup's panel starts the keys on the free retry: neither a stray Enter nor the first focus leaves the cup.
TEST(MenuKeysJourney, ALostCupsPanelStartsTheKeysOnARetryNotOnTheWayOut) {
    Journey game;
    toFirstMatch(game, "jamhazfi");
    EXPECT_EQ(game.playMatch(0, 1), "CPU Wins");
    game.wait(1.5F); // the keys reach the panel once it has slid in
    tap(game, Key::tab);
    EXPECT_EQ(focused(game), "result.retry.video");
    EXPECT_TRUE(ringed(game, "result.retry.video"));
    EXPECT_TRUE(game.canPress("result.next")) << "the way out is still there to choose";
}

// The pause's choices are worked by the keys as a panel's buttons are: paused by Escape the ring shows at once on
// going on, the arrows walk the row, and Enter presses the choice ringed.
TEST(MenuKeysJourney, ThePauseIsWorkedByTheKeysWithItsRing) {
    Journey game;
    game.returnWith(5000, 50000);
    game.press("menu.quick");
    game.press("Button-Start");
    game.wait(2);
    tap(game, Key::escape);
    EXPECT_TRUE(ringed(game, "Btn-Resume")) << "paused by a key";
    tap(game, Key::left);
    EXPECT_TRUE(ringed(game, "Btn-Restart"));
    EXPECT_FALSE(ringed(game, "Btn-Resume")) << "one ring at a time";
    tap(game, Key::right);
    tap(game, Key::enter);
    EXPECT_FALSE(game.find("PausePlane").active()) << "Enter on going on goes on";

    // In a competition the way to the menu asks first, and its question is answered by the keys too.
    Journey league;
    toFirstMatch(league, "league");
    league.wait(2);
    tap(league, Key::escape);
    tap(league, Key::tab);
    EXPECT_TRUE(ringed(league, "Btn-Menu")) << "a competition's pause has no restart";
    tap(league, Key::enter);
    EXPECT_EQ(focused(league), "confirm.no") << "the question opens with its focus shown";
    EXPECT_TRUE(ringed(league, "confirm.no"));
    tap(league, Key::enter);
    EXPECT_NE(league.scene().name(), "Menu");
    EXPECT_TRUE(league.find("PausePlane").active()) << "no keeps the match paused";
}

// The showcase's clubs by the keys: Enter on a club stands its player up, a club's page opens with its way back
// focused, and Escape goes back from it to the gallery before it leaves the showcase.
TEST(MenuKeysJourney, TheShowcasesClubsAndTheirPagesAreWorkedByTheKeys) {
    Journey game;
    game.set("LevupUpdateAmount", 5); // the showcase opens with five points
    game.returnWith(5000, 50000);
    game.press("menu.showcase");
    tap(game, Key::tab);
    const std::string club = focused(game);
    ASSERT_TRUE(club.starts_with("showcase.club.")) << club;
    tap(game, Key::enter);
    EXPECT_FALSE(game.shows("بازیکن باشگاهی که بزنی اینجا می‌ایستد"))
        << "the club's player stands";
    const std::string info = club + ".info";
    for (int step = 0; step < 20 && focused(game) != info; ++step) {
        tap(game, Key::tab);
    }
    ASSERT_EQ(focused(game), info) << "Tab reaches the club's page";
    tap(game, Key::enter);
    EXPECT_EQ(focused(game), club + ".back");
    EXPECT_TRUE(ringed(game, club + ".back"));
    tap(game, Key::escape);
    EXPECT_TRUE(game.canPress(info)) << "back in the gallery, not on the main page";
    EXPECT_EQ(focused(game), info);
    tap(game, Key::escape);
    EXPECT_TRUE(game.canPress("menu.showcase"));
}

// A locked club's tile wears the ring as a free one does, and the keys come back to it, ringed, after its notice.
TEST(MenuKeysJourney, ALockedClubsTileWearsTheRingBeforeAndAfterItsNotice) {
    Journey game;
    game.set("Team", 1);
    game.returnWith(5000, 50000);
    game.press("menu.competitions");
    game.press("league.buy");
    tap(game, Key::tab);
    for (int step = 0; step < 4 && !focused(game).ends_with(".locked"); ++step) {
        tap(game, Key::down);
    }
    const std::string tile = focused(game);
    ASSERT_TRUE(tile.starts_with("league.team.") && tile.ends_with(".locked")) << tile;
    EXPECT_TRUE(ringed(game, tile));
    tap(game, Key::enter);
    EXPECT_TRUE(game.shows("این باشگاه قفل است"));
    tap(game, Key::escape);
    EXPECT_FALSE(game.shows("این باشگاه قفل است"));
    EXPECT_EQ(focused(game), tile);
    EXPECT_TRUE(ringed(game, tile));
}

// Escape on a result panel and on the trophy does what their way on does: a lost cup's asks before it leaves, a
// draw goes back to the menu, and the trophy goes to its break.
TEST(MenuKeysJourney, EscapeOnAResultPanelAndTheTrophyTakesTheirWayOn) {
    Journey lost;
    toFirstMatch(lost, "jamhazfi");
    EXPECT_EQ(lost.playMatch(0, 1), "CPU Wins");
    tap(lost, Key::escape);
    EXPECT_FALSE(lost.shows("جام و بلیتت از دست می‌رود. مطمئنی؟"))
        << "an Escape at the whistle is the pause's";
    lost.wait(1);
    tap(lost, Key::escape);
    EXPECT_TRUE(lost.shows("جام و بلیتت از دست می‌رود. مطمئنی؟"))
        << "the way out asks first";
    tap(lost, Key::escape);
    EXPECT_NE(lost.scene().name(), "Menu") << "and Escape again says no";

    Journey drawn;
    toFirstMatch(drawn, "league");
    EXPECT_EQ(drawn.playMatch(1, 1), "Draw!");
    drawn.wait(1.5F);
    tap(drawn, Key::escape);
    EXPECT_EQ(drawn.scene().name(), "Menu");

    Journey won;
    won.set("cupshow", 2);
    won.load("Cup");
    tap(won, Key::escape);
    EXPECT_TRUE(won.canPress("advert.close")) << "the break after a title";
}

} // namespace
} // namespace chaman
