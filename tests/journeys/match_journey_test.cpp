// Whole matches of the real game, played through its controls.
#include "support/journey.h"

#include "playtest/screen_reader.h"

#include "playtest/key_bot.h"

#include "art/goal_frame.h"
#include "kits/team_kits.h"
#include "match/game_controller_state.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "scenes/match/score_box.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace chaman {
namespace {

/// A ball here touches the back of the computer's net: a goal for the player.
constexpr float intoTheNet = art::goalBackX - 0.45F;

// Looks the state up afresh at each call. Some tests restart or change the scene midway, so they
// ask again after that rather than keep the reference.
const GameControllerState& match(Journey& journey) {
    return journey.game().state<GameControllerState>();
}

// Holds the key for two frames and lets one more run after the release, so a following tap of the
// same key counts as a new press. Two taps in a row start only three frames apart, which the test
// of R uses as its double tap.
void tapKey(Journey& journey, Key key) {
    journey.key(key, true);
    journey.runFrames(2);
    journey.key(key, false);
    journey.runFrames(1);
}

TEST(MatchJourney, ANewcomerOnTheKeysBeatsTheComputerOfAQuickMatch) {
    // One match is a toss of the ball; five seeded ones show who is stronger. The bot sees a third of a second late
    // and shoots at half its chances, as a newcomer does.
    MatchTally tally;
    // The checks of the win panel run only in a match that was won. This flag makes the test fail
    // if no seed ever reached them, instead of passing with the panel unseen.
    bool sawTheWinPanel = false;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Journey journey({.seed = seed});
        journey.load("Game");
        KeyBot bot(journey, {.lateBy = 0.35F, .shooting = 0.5F});
        // playOut adds to the same tally match after match, so the count from before is kept to
        // tell whether this very match was won.
        const int wins = tally.wins;
        playOut(journey, &bot, tally);
        ASSERT_TRUE(match(journey).gameIsFinished);
        if (tally.wins > wins) {
            sawTheWinPanel = true;
            EXPECT_TRUE(journey.shows("بردی!"));
            EXPECT_THAT(journey.game().log().take(), testing::Contains("Player Wins"));
        }
    }
    // The bot need not win all five: three wins to two losses pass, two to two do not. The goals
    // are summed over all the matches, so one heavy defeat can still fail the next check.
    EXPECT_GT(tally.wins, tally.losses);
    EXPECT_GT(tally.goalsFor, tally.goalsAgainst);
    EXPECT_TRUE(sawTheWinPanel);
}

TEST(MatchJourney, APlayerWhoDoesNothingLoses) {
    Journey journey({.seed = 3});
    journey.load("Game");
    MatchTally tally;
    // With no bot no key is pressed, so the player's side only stands there while the computer
    // plays the match to its end.
    playOut(journey, nullptr, tally);
    EXPECT_GT(match(journey).cpuGoals, match(journey).playerGoals);
    EXPECT_LT(tally.strandedSeconds, 3) << "the computer reaches the ball anywhere on the pitch";
    EXPECT_TRUE(journey.shows("باختی"));
    // Enter takes the panel's main action: a quick match costs nothing, so another starts at once.
    journey.key(Key::enter, true);
    journey.runFrames(2);
    journey.key(Key::enter, false);
    journey.runFrames(2);
    EXPECT_EQ(journey.scene().name(), "Game");
    // The scene is called "Game" before and after the restart, so its name alone proves nothing. A
    // clock below one second, after a whole match, shows that the scene was loaded anew, and the
    // goals back at zero confirm it.
    EXPECT_LT(journey.scene().clock().sinceLoad(), 1);
    EXPECT_EQ(match(journey).cpuGoals, 0);
}

// Plays each result in a journey of its own and compares the verdict that playMatch returns, the
// panel's title and the way out. A draw is tried both with goals and without, since both must give
// the same verdict and title.
TEST(MatchJourney, EachResultSlidesInItsOwnPanelAndLeadsBackToTheMenu) {
    struct Case {
        int player;
        int cpu;
        const char* verdict;
        const char* title;
    };
    for (const Case& each : {Case{2, 1, "Player Wins", "بردی!"}, Case{0, 3, "CPU Wins", "باختی"},
                             Case{1, 1, "Draw!", "مساوی"}, Case{0, 0, "Draw!", "مساوی"}}) {
        SCOPED_TRACE(each.verdict);
        Journey journey;
        journey.load("Game");
        EXPECT_EQ(journey.playMatch(each.player, each.cpu), each.verdict);
        EXPECT_TRUE(journey.shows(each.title));
        // The matcher wants exactly these two buttons in any order: one more button on offer, such
        // as one left over from the match, fails as surely as a missing one.
        EXPECT_THAT(journey.buttons(), testing::UnorderedElementsAre("result.again", "result.next"));
        journey.press("result.next");
        EXPECT_EQ(journey.scene().name(), "Menu");
    }
}

// Follows the stored face through the buttons: 4 is put back to 0 on loading, one step back goes
// round to 5, and two steps forward pass 0 and end at 1. The choice must then outlive the change
// to the match's scene.
TEST(MatchJourney, TheStartMenuChoosesAFaceAndStartsTheQuickMatch) {
    Journey journey;
    journey.set("selectedAvatar", 4);
    journey.load("StartMenu");
    EXPECT_EQ(journey.get("selectedAvatar"), 0);
    journey.press("Button-Prev");
    EXPECT_EQ(journey.get("selectedAvatar"), 5);
    journey.press("Button-Next");
    journey.press("Button-Next");
    EXPECT_EQ(journey.get("selectedAvatar"), 1);
    journey.press("Button-Start");
    journey.wait(1);
    EXPECT_EQ(journey.scene().name(), "Game");
    EXPECT_EQ(journey.get("selectedAvatar"), 1);

    // The start above has left this scene, so it is loaded a second time to try the way back to
    // the menu.
    journey.load("StartMenu");
    journey.press("back");
    EXPECT_EQ(journey.scene().name(), "Menu");
}

TEST(MatchJourney, TheStartMenusBigScreenShowsTheMatchsLengthAndNoClockThatRunsForNothing) {
    Journey journey;
    journey.load("StartMenu");
    // The whole list is kept, not just the two labels looked for. Comparing it again after three
    // seconds catches any label that changes, appears, goes or moves to another place in the list.
    const std::vector<std::string> first = journey.labels();
    EXPECT_THAT(first, testing::IsSupersetOf({"300", "ثانیه"}));
    journey.wait(3);
    EXPECT_EQ(journey.labels(), first) << "nothing counts while the face is chosen";
}

TEST(MatchJourney, PauseStopsTheClockAndItsButtonsResumeRestartOrLeave) {
    Journey journey;
    journey.load("Game");
    journey.wait(2);
    journey.press("Button-Pause");
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    const double before = journey.scene().clock().sinceLoad();
    // Frames go on running during the pause, but at scale 0 they add nothing to the scene's clock.
    // That is why the two times can be compared for exact equality.
    journey.wait(2);
    EXPECT_EQ(journey.scene().clock().sinceLoad(), before);
    journey.press("Btn-Resume");
    EXPECT_EQ(journey.scene().clock().scale(), 1);

    // The second pause is made with the key, which must stop the clock just as the button does.
    journey.key(Key::p, true);
    journey.runFrames(1);
    journey.key(Key::p, false);
    journey.runFrames(1);
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    journey.press("Btn-Menu");
    EXPECT_EQ(journey.scene().name(), "Game") << "leaving loses the match, so it asks first";
    EXPECT_TRUE(journey.shows("ترک مسابقه"));
    journey.press("confirm.yes");
    EXPECT_EQ(journey.scene().name(), "Menu");
    // The pause had set the scale to 0. If it were carried over into the menu, whatever runs on
    // the clock there would stand still.
    EXPECT_EQ(journey.scene().clock().scale(), 1);
}

TEST(MatchJourney, ThePauseTakesNoJumpAsAPressAndAsksBeforeTheMatchIsLeft) {
    Journey journey;
    journey.load("Game");
    journey.wait(8);
    tapKey(journey, Key::p);
    tapKey(journey, Key::right); // the ring goes round to the way to the menu
    tapKey(journey, Key::space);
    EXPECT_EQ(journey.scene().name(), "Game");
    EXPECT_EQ(journey.scene().clock().scale(), 0) << "Space is the jump: it presses nothing on the pause";
    EXPECT_FALSE(journey.shows("ترک مسابقه"));
    // The ring has not moved since Space was tapped. That Enter opens the question from here
    // proves that a choice was ringed, and so that Space was ignored rather than pressed with
    // nothing to take.
    tapKey(journey, Key::enter);
    EXPECT_TRUE(journey.shows("ترک مسابقه")) << "Enter takes the ringed choice, and leaving asks first";
    journey.wait(0.5F);
    tapKey(journey, Key::right);
    tapKey(journey, Key::space);
    EXPECT_EQ(journey.scene().name(), "Game") << "nor on the question";
    EXPECT_TRUE(journey.shows("ترک مسابقه"));
}

// Taps R three times with a goal scored: the first pauses, the second comes at once and does
// nothing, the third comes half a second later and restarts. The last part taps it at nil-nil,
// where no pause comes between.
TEST(MatchJourney, RWithGoalsOnTheBoardPausesFirstAndASecondROnceItIsReadStartsAgain) {
    Journey journey;
    journey.load("Game");
    journey.wait(2);
    // The pause's key is shown beside its button, before any pause.
    EXPECT_THAT(journey.labels(), testing::Contains("P"));
    journey.place("Ball", {intoTheNet, 1, 0}); // a goal for the player
    journey.wait(3);
    ASSERT_EQ(match(journey).playerGoals, 1);
    tapKey(journey, Key::r);
    EXPECT_EQ(match(journey).playerGoals, 1) << "a slip of R wipes no goal";
    EXPECT_EQ(journey.scene().clock().scale(), 0) << "it pauses";
    EXPECT_THAT(journey.labels(), testing::IsSupersetOf({"از نو", "R"}));
    const ScreenRect restart = journey.where("Btn-Restart");
    // Only the sideways place is compared: the letter's centre must lie within half a button's
    // width of the button's centre. For a button 200 pixels wide centred at 640, that is between
    // 540 and 740.
    const bool keyOnRestart = std::ranges::any_of(journey.shownTexts(), [&](const ShownText& text) {
        return text.text == "R" && std::abs(text.rect.centre().x - restart.centre().x) < restart.width / 2;
    });
    EXPECT_TRUE(keyOnRestart) << "R stands over the restart that it takes";
    tapKey(journey, Key::r);
    EXPECT_EQ(match(journey).playerGoals, 1) << "a double tap of R is a slip too";
    EXPECT_EQ(journey.scene().clock().scale(), 0);
    journey.wait(0.5F);
    tapKey(journey, Key::r);
    EXPECT_EQ(match(journey).playerGoals, 0) << "a second R once the pause has been read starts again";
    EXPECT_EQ(journey.scene().clock().scale(), 1);
    EXPECT_LT(journey.scene().clock().sinceLoad(), 1);

    // With nothing on the board there is nothing to lose: R starts again at once.
    journey.wait(2);
    // Two seconds have passed since the last restart, so a clock below one second can only come
    // from a new one. The scale of 1 shows that R did not pause instead.
    tapKey(journey, Key::r);
    EXPECT_LT(journey.scene().clock().sinceLoad(), 1);
    EXPECT_EQ(journey.scene().clock().scale(), 1);
}

TEST(MatchJourney, AfterAGoalOneRingMarksWhereTheWaitingBallWillLandUntilItDoes) {
    // A goal at either end must bring the ring, so the ball is put into the computer's net and,
    // with the sign turned, into the player's.
    for (const float goal : {-intoTheNet, intoTheNet}) {
        SCOPED_TRACE(goal);
        Journey journey;
        journey.load("Game");
        journey.wait(2);
        journey.place("Ball", {goal, 1, 0});
        journey.wait(0.5F);
        const Object& ring = journey.find("DropMarkers");
        const Object& ball = journey.find("Ball");
        // A screen point may be absent, and the checks below read through it, so the test stops
        // here if either is missing.
        ASSERT_TRUE(journey.screenPoint(ring) && journey.screenPoint(ball));
        EXPECT_TRUE(ring.active());
        EXPECT_NEAR(journey.screenPoint(ring)->x, journey.screenPoint(ball)->x, 4) << "under the waiting ball";
        // Screen heights count up from the bottom, so the smaller y is the lower one: the ring
        // lies below the ball that still hangs in the air.
        EXPECT_LT(journey.screenPoint(ring)->y, journey.screenPoint(ball)->y);
        bool gone = false;
        // Gives the ball up to 480 frames to be played and stops at the first frame without the
        // ring. The ring is only switched off, not removed, so it can still be found by name.
        for (int frame = 0; frame < 8 * 60 && !gone; ++frame) {
            journey.runFrames(1);
            gone = !journey.find("DropMarkers").active();
        }
        EXPECT_TRUE(gone) << "gone once the ball has been played";
    }
}

// Reads where the names stand twice, on the scoreboard during play and on the panel after the
// result, and wants the player left of the middle and the opponent right of it both times.
TEST(MatchJourney, TheBigPrizeNamesBothSidesAndTheResultNamesThemOnTheScoreboardsSides) {
    Journey journey;
    journey.store().setString("user_name", "سارا");
    journey.set("jayzebozorgingame", 2);
    journey.load("Game");
    journey.wait(0.5F);
    // The panel's texts are the screen's; the scoreboard's stand in the world.
    const auto middleOf = [&](std::string_view text, bool inWorld = true) {
        for (const ShownText& shown : journey.shownTexts()) {
            if (shown.text == text && shown.inWorld == inWorld) {
                return shown.rect.centre().x;
            }
        }
        // The failure is recorded here and the test goes on. The 0 returned would pass a check for
        // the left side, so without this line a missing name could go unnoticed.
        ADD_FAILURE() << "not shown: " << text;
        return 0.0F;
    };
    const float middle = 1280.0F / 2; // the driver's window
    EXPECT_LT(middleOf("سارا"), middle) << "the player's name stands over his side of the pitch";
    EXPECT_GT(middleOf("حریف مرحلهٔ 2"), middle);

    EXPECT_EQ(journey.playMatch(3, 1), "Player Wins");
    EXPECT_LT(middleOf("سارا", false), middle) << "the panel names the player as the scoreboard does";
    EXPECT_LT(middleOf("3", false), middleOf("1", false)) << "the player's goals under his name";
    EXPECT_GT(middleOf("حریف مرحلهٔ 2", false), middle);
}

// The big prize's stage stood in the sky all match, where high balls fly, and over the result; the competitions'
// banners hang there too. Each says what is played at the kick-off and is gone once the ball is in play.
TEST(MatchJourney, TheBannerOverTheStandsIsUpForTheKickOffAndGoneOnceTheBallIsInPlay) {
    struct Mode {
        const char* name;
        const char* scene;
        std::vector<std::pair<std::string, int>> keys;
        const char* banner;
    };
    const std::vector<Mode> modes{
        {"big prize", "Game", {{"jayzebozorgingame", 2}}, "جایزهٔ بزرگ: مرحلهٔ 2 از 9"},
        {"league", "GameFWJANAN", {{"Objects", 9}, {"Winnerdress", 2}}, "لیگ برتر"},
        {"cup", "GameFWJANAN", {{"Objects", 10}, {"Jamhazfidress", 2}}, "جام حذفی"},
        {"friendly", "GameFWJANAN", {{"Objects", 5}, {"PlayerFriendlydress", 2}}, "بازی دوستانه"},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        Journey journey;
        for (const auto& [key, value] : mode.keys) {
            journey.set(key, value);
        }
        journey.load(mode.scene);
        // Finds the banner by its object's name and checks its words in passing. An empty result
        // means that no text of the banner is shown, which is what the later checks ask for.
        const auto banner = [&]() -> std::optional<ScreenRect> {
            for (const ShownText& shown : journey.shownTexts()) {
                if (shown.object != nullptr && shown.object->name() == "banner") {
                    EXPECT_EQ(shown.text, mode.banner);
                    return shown.rect;
                }
            }
            return std::nullopt;
        };
        journey.wait(0.5F);
        ASSERT_TRUE(banner()) << "the kick-off says what is played";
        journey.wait(3);
        // A high ball at the height where the banner hung, in front of its right end.
        Object& ball = journey.find("Ball");
        journey.place("Ball", {1.5F, 4.9F, 0});
        // A kinematic body is not moved by gravity, so the ball is still at the tested height when
        // its screen point is read. It is set free again before the match is played on.
        ball.get<Body>().setKinematic(true);
        journey.runFrames(1);
        const Vec2 high = *journey.screenPoint(ball);
        EXPECT_FALSE(banner()) << "still up in play";
        // No text at all may lie over the ball's point, not only the banner, so another caption
        // hung at the same height would fail too.
        for (const ShownText& shown : journey.shownTexts()) {
            EXPECT_FALSE(shown.rect.contains(high)) << shown.text << " under the high ball";
        }
        ball.get<Body>().setKinematic(false);
        journey.playMatch(1, 0);
        journey.wait(1);
        EXPECT_FALSE(banner()) << "back over the result";
    }
}

TEST(MatchJourney, TheQuickMatchsResultNamesThePlayerAsTheScoreboardDoes) {
    // An empty name is a case of its own: the scoreboard and the panel must then both fall back to
    // the same word for the player.
    for (const std::string name : {"Sina", ""}) {
        Journey journey;
        journey.store().setString("user_name", name);
        journey.load("Game");
        const std::string shown = name.empty() ? "شما" : name;
        journey.wait(0.5F);
        EXPECT_THAT(journey.labels(), testing::Contains(shown));
        EXPECT_EQ(journey.playMatch(1, 0), "Player Wins");
        // Texts in the world are left out, because the scoreboard shows the same name. Exactly one
        // must remain, so a name missing from the panel and one written there twice both fail.
        const auto onPanel = std::ranges::count_if(
            journey.shownTexts(), [&](const ShownText& text) { return text.text == shown && !text.inWorld; });
        EXPECT_EQ(onPanel, 1) << shown;
    }
}

/// Iran, in white, against Argentina, in its dark change kit: from the menu to the kick-off.
void playIranAgainstArgentina(Journey& journey) {
    journey.returnWith(5000, 1000);
    journey.press("menu.competitions");
    journey.press("friendly.buy");
    // A team is chosen in two steps, its list and then its place in that list, first for the
    // player and then for the opponent. Both teams here come from list 3.
    journey.press("friendly.user.list.3");
    journey.press("friendly.user.team.1");
    journey.press("friendly.cpu.list.3");
    journey.press("friendly.cpu.team.2");
    journey.press("friendly.play");
}

TEST(MatchJourney, EachStageOfTheBigPrizeBringsAnOpponentOfItsOwnFaceKitAndCrest) {
    const auto look = [](std::string_view piece, std::string_view part) {
        // Gives back a function that reads the texture's key from whichever journey it is handed,
        // so one table of parts serves all nine stages. The captured names are views of literals,
        // which last as long as the program.
        return [piece, part](Journey& journey) {
            return journey.find(piece).findDescendant(part)->find<Renderer>()->material()->texture.key();
        };
    };
    const std::map<std::string, std::function<std::string(Journey&)>> parts{
        {"face", look("Cpu", "head")}, {"shirt", look("Cpu", "torso")}, {"crest", look("CpuBadge", "flag")}};
    std::map<std::string, std::set<std::string>> seen;
    for (int stage = 1; stage <= 9; ++stage) {
        Journey journey;
        journey.set("jayzebozorgingame", stage);
        journey.load("Game");
        journey.runFrames(2);
        for (const auto& [part, of] : parts) {
            seen[part].insert(of(journey));
        }
    }
    for (const auto& [part, keys] : seen) {
        // A set keeps equal keys once, so two stages sharing a texture would leave 8 here instead
        // of 9.
        EXPECT_EQ(keys.size(), 9U) << "every stage's " << part << " is its own";
    }
}

TEST(MatchJourney, AFriendlysResultNamesBothTeamsUnderTheScoreAsTheScoreboardDoes) {
    Journey journey;
    playIranAgainstArgentina(journey);
    EXPECT_EQ(journey.playMatch(3, 1), "Player Wins");
    const float middle = 1280.0F / 2;
    // Keyed by the words themselves, so a text shown twice on the panel keeps only its last place.
    std::map<std::string, float> onPanel;
    for (const ShownText& shown : journey.shownTexts()) {
        if (!shown.inWorld) {
            onPanel[shown.text] = shown.rect.centre().x;
        }
    }
    ASSERT_TRUE(onPanel.contains("ایران") && onPanel.contains("آرژانتین"));
    EXPECT_LT(onPanel["ایران"], middle) << "the player's team on his side";
    EXPECT_GT(onPanel["آرژانتین"], middle);
    EXPECT_FALSE(onPanel.contains("شما") || onPanel.contains("حریف"));
    EXPECT_TRUE(onPanel.contains("آفرین! آرژانتین را شکست دادی.")) << "the praise names the team beaten";

    // What the win pays: each figure stands clear of its coin or gem, which fills its pill's right end.
    const float pixels = 720.0F / ui::screenSize.y;
    std::map<const Object*, ScreenRect> pills;
    for (const ui::Placed& each : journey.scene().canvas().layout()) {
        if (each.object->name() == "amount") {
            // Only the place and size along x and the height are used below, so the pill's y is
            // left at 0.
            pills[each.object] = {each.rect.topLeft.x * pixels, 0, each.rect.size.x * pixels,
                                  each.rect.size.y * pixels};
        }
    }
    int paid = 0;
    for (const ShownText& shown : journey.shownTexts()) {
        const auto pill = shown.object != nullptr ? pills.find(shown.object->parent()) : pills.end();
        if (pill != pills.end() && shown.text.starts_with("+")) {
            ++paid;
            const ScreenRect& box = pill->second;
            // The coin or gem is taken to be as wide as the pill is high, with one pixel to spare.
            // In a pill that starts at 100 and is 120 wide and 30 high, the figure must end by
            // 191.
            EXPECT_LE(shown.rect.x + shown.rect.width, box.x + box.width - box.height + 1) << shown.text;
        }
    }
    // The check above runs only for figures found inside a pill. Without this count, a panel that
    // showed no payment would pass.
    EXPECT_GE(paid, 2) << "coins and gems";
}

TEST(MatchJourney, AWhiteShirtsAndADarkShirtsScoreBoxesStandOffTheBoardWithFiguresThatRead) {
    Journey journey;
    playIranAgainstArgentina(journey);
    journey.wait(1);
    const Pixels drawn = journey.drawn();
    const Camera& camera = *Camera::main(journey.scene());
    // Takes a point in the box's own space through its drawn matrix and the camera to the screen.
    // The camera counts y from the bottom and the picture's rows start at the top, so in a picture
    // 720 high y 0 is row 719.
    const auto pixelAt = [&](const Object& box, Vec2 local) {
        const Vec3 at = camera.toScreen(Vec3(box.drawnMatrix() * glm::vec4(local.x, local.y, 0, 1)));
        const int x = static_cast<int>(at.x);
        const int y = drawn.size.y - 1 - static_cast<int>(at.y);
        const std::size_t i = 4 * static_cast<std::size_t>(y * drawn.size.x + x);
        return Color{drawn.rgba[i] / 255.0F, drawn.rgba[i + 1] / 255.0F, drawn.rgba[i + 2] / 255.0F};
    };
    for (const char* name : {"PlayerBox", "CpuBox"}) {
        SCOPED_TRACE(name);
        const Object& box = journey.find(name);
        // Towards the clock, so that the board is sampled on the board.
        const float inward = box.localPosition().x < 0 ? 1.0F : -1.0F;
        // For a box left of the centre inward is 1: the fill is read at 0.7 on the clock's side,
        // the rim at -0.94 on the far side and the board at 1.3, past the box. The other box
        // mirrors all three.
        const Color fill = pixelAt(box, {0.7F * inward, 0.4F});
        const Color rim = pixelAt(box, {-0.94F * inward, 0});
        const Color board = pixelAt(box, {1.3F * inward, 0});
        EXPECT_GT(match_parts::contrast(rim, board), 2.5F) << "the box's edge shows on the board";
        EXPECT_GT(match_parts::contrast(rim, fill), 1.3F) << "and parts from the box";
        // Comparing with a string_view compares the letters. Two plain character pointers would be
        // compared by address.
        const Color figures = journey.find(name == std::string_view("PlayerBox") ? "PlayerGoals" : "CpuGoals")
                                  .get<TextMesh>()
                                  .style.color;
        EXPECT_GT(match_parts::contrast(figures, fill), 3) << "the goals read on the box";
        // A zero is a ring on every box, light or dark: its middle shows the box, not a blot of ink.
        const Object& goals = journey.find(name == std::string_view("PlayerBox") ? "PlayerGoals" : "CpuGoals");
        // The list is kept in a variable because the iterator found next points into it and is
        // used until the end of the loop's body.
        const std::vector<ShownText> shown = journey.shownTexts();
        const auto zero = std::ranges::find_if(shown, [&](const ShownText& text) { return text.object == &goals; });
        ASSERT_NE(zero, shown.end());
        // Unlike pixelAt, this takes a column and row of the picture itself, so nothing is turned
        // over here.
        const auto pixel = [&](int x, int y) {
            const std::size_t i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.size.x) +
                                       static_cast<std::size_t>(x));
            return Color{drawn.rgba[i] / 255.0F, drawn.rgba[i + 1] / 255.0F, drawn.rgba[i + 2] / 255.0F};
        };
        // The middle of the ink drawn over the zero's line: a ring's is its hole, a blot's is ink. The rectangle
        // counts from the bottom, the picture's rows from the top; only the line's middle three fifths are read,
        // within the box's rim.
        Vec2 sum{0};
        int inked = 0;
        const int band = static_cast<int>(zero->rect.height * 0.6F);
        // For a text at y 600 and 50 high in a picture 720 high, the line covers rows 70 to 119. A
        // fifth is skipped at the top, so reading starts at row 80 and runs for 30 rows, to 109.
        const int top = drawn.size.y - static_cast<int>(zero->rect.y + zero->rect.height) +
                        static_cast<int>(zero->rect.height * 0.2F);
        for (int y = top; y < top + band; ++y) {
            for (int x = static_cast<int>(zero->rect.x); x < static_cast<int>(zero->rect.x + zero->rect.width); ++x) {
                if (match_parts::contrast(pixel(x, y), fill) > 3) {
                    sum += Vec2{static_cast<float>(x), static_cast<float>(y)};
                    ++inked;
                }
            }
        }
        // The sum is divided by this count next, so a zero with no ink found has to stop the test
        // here.
        ASSERT_GT(inked, 0);
        // The average place of a ring's ink falls in its hole: ink at (10, 20), (14, 20), (12, 17)
        // and (12, 23) averages to (12, 20), where there is none.
        const Color hole = pixel(static_cast<int>(sum.x / static_cast<float>(inked)),
                                 static_cast<int>(sum.y / static_cast<float>(inked)));
        EXPECT_LT(match_parts::contrast(hole, fill), 1.5F) << "the zero's middle";
    }
    // The line-up's header stands on a band of the same white shirt.
    const Color shirt = journey.find("PlayerBox").get<Renderer>().material()->color;
    const Color header = journey.find("PlayerLineUp").findDescendant("team")->get<TextMesh>().style.color;
    EXPECT_GT(match_parts::contrast(header, shirt), 3) << "the team's name reads on its band";
}

// Checks the computed colours of every team's home kit and of the change kit derived from it,
// without drawing anything. The bounds for the rim are a little stricter than those for the drawn
// pixels in the test before.
TEST(MatchJourney, EveryTeamsKitLeavesItsScoreBoxReadable) {
    for (const TeamKit& team : teamKits()) {
        for (const Kit& kit : {team.home, changeKit(team.home)}) {
            SCOPED_TRACE(team.team);
            const match_parts::ScoreBoxLook look = match_parts::scoreBoxLook(kit.shirt, kit.second);
            const Color board = match_parts::scoreboardColour();
            EXPECT_GE(match_parts::contrast(look.figures, look.fill), 3);
            EXPECT_GE(match_parts::contrast(look.rim, board), 3);
            EXPECT_GE(match_parts::contrast(look.rim, look.fill), 1.4F);
        }
    }
}

TEST(MatchJourney, TheJumpButtonNamesItsKeyInPersian) {
    Journey journey;
    journey.load("Game");
    journey.wait(0.5F);
    const std::vector<std::string> shown = journey.labels();
    EXPECT_THAT(shown, testing::Contains("فاصله"));
    // The matcher compares whole labels, so it rules out a label that reads just "Space", not a
    // longer text with the word in it.
    EXPECT_THAT(shown, testing::Not(testing::Contains("Space")));
}

TEST(MatchJourney, ThePausesShadeDimsTheWorldsTextsButNotItsOwn) {
    Journey journey;
    journey.set("Team", 2);
    journey.returnWith(5000, 1000);
    journey.press("menu.competitions");
    journey.press("jamhazfi.buy");
    journey.press("jamhazfi.team.2");
    journey.press("jamhazfi.begin");
    journey.press("jamhazfi.play.1");
    journey.wait(0.5F);
    // Adds up the three colour channels and leaves out alpha, so the shade must darken the colour
    // itself: a text that only turned more transparent would count as unchanged.
    const auto brightness = [](const Text& text) {
        return text.style.color.r + text.style.color.g + text.style.color.b;
    };
    // These are references to the live texts and show whatever colour they have when read. The
    // brightness from before the pause is therefore copied into plain numbers below.
    const auto& lineUp = *journey.find("PlayerLineUp").findBelow<TextMesh>();
    const auto& clock = journey.find("GameTime").get<TextMesh>();
    const auto& caption = journey.find("PausePlane").findDescendant("caption")->get<TextMesh>();
    const float lineUpBright = brightness(lineUp);
    const float clockBright = brightness(clock);
    const float captionBright = brightness(caption);

    journey.press("Button-Pause");
    journey.runFrames(1);
    EXPECT_LT(brightness(lineUp), lineUpBright * 0.5F) << "the line-up is under the shade";
    EXPECT_LT(brightness(clock), clockBright * 0.5F);
    EXPECT_EQ(brightness(caption), captionBright) << "the pause's own words stay bright";

    journey.press("Btn-Resume");
    journey.runFrames(1);
    // Exact equality asks for the very colour from before the pause, so a small drift left behind
    // by each pause would fail.
    EXPECT_EQ(brightness(lineUp), lineUpBright);
    EXPECT_EQ(brightness(clock), clockBright);
}

TEST(MatchJourney, TwoFingersMoveAndJumpAtOnceAndTheMouseHoldsAButton) {
    Journey journey;
    journey.load("Game");
    journey.wait(2);
    // Out of the way, so that no goal puts him back meanwhile; and he starts clear of his goal, whose bar stops a
    // jump on the line.
    journey.place("Ball", {3, 4, 0});
    journey.place("PlayerHead", {-2, 0.2F, 0});
    // The touch and the mouse are given in pixels while the buttons stand in the world, so the
    // button's position is taken through the main camera.
    const auto pixelOf = [&journey](std::string_view name) {
        const Vec3 at = Camera::main(journey.scene())->toScreen(journey.find(name).position());
        return Vec2{at.x, at.y};
    };
    const float startX = journey.find("PlayerHead").position().x;
    // The two ids keep the fingers apart. Both stay down through the half second, so the move to
    // the left and the jump have to come from touches held together.
    journey.touch(1, Touch::Phase::began, pixelOf("Button-Left"));
    journey.touch(2, Touch::Phase::began, pixelOf("Button-Jump"));
    journey.wait(0.5F);
    const Vec3 moved = journey.find("PlayerHead").position();
    EXPECT_LT(moved.x, startX - 0.3F);
    // He was put down at a height of 0.2, so above 1 he is still in the air half a second after
    // the jump began.
    EXPECT_GT(moved.y, 1);
    journey.touch(1, Touch::Phase::ended, pixelOf("Button-Left"));
    journey.touch(2, Touch::Phase::ended, pixelOf("Button-Jump"));
    journey.wait(2);

    // The ball has fallen and may have been played in the meantime, so it is lifted out of the way
    // again before the mouse is tried.
    journey.place("Ball", {3, 4, 0});
    const float before = journey.find("PlayerHead").position().x;
    // The pointer is moved before the button goes down, so that the press lands on the control and
    // not where the pointer was.
    journey.game().input().reportMouseMove(pixelOf("Button-Right"));
    journey.game().input().reportMouseButton(true);
    journey.wait(0.5F);
    journey.game().input().reportMouseButton(false);
    journey.runFrames(1);
    EXPECT_GT(journey.find("PlayerHead").position().x, before + 0.3F);
}

TEST(MatchJourney, TheRoundButtonsStandWithinTheWindowAndSinkWhileHeld) {
    // The real window opens at 1104 x 621.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1104, 621}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Journey journey(Driver::Settings{.width = width, .height = height});
        journey.load("Game");
        journey.wait(1);
        // Taken while nothing is held: these sizes at rest are the measure for each later check,
        // and their centres tell the mouse where to press.
        const std::map<std::string, ScreenRect> before{{"Button-Left", journey.where("Button-Left")},
                                                       {"Button-Shoot", journey.where("Button-Shoot")},
                                                       {"Button-Jump", journey.where("Button-Jump")}};
        for (const auto& [name, rect] : before) {
            // Counted from the bottom, the rectangle's y is its lower edge. It must clear a
            // hundredth of the window's height, which is 7.2 pixels at 720 and 6.21 at 621.
            EXPECT_GT(rect.y, height / 100.0F) << name << "'s bottom clears the window's edge";
        }
        // Held by its key, by the mouse: each sinks while held and comes back once let go.
        const auto held = [&](std::string_view name) {
            // Held means narrower than 92 hundredths of the width at rest: a button 100 pixels
            // wide must shrink below 92. Smaller changes do not count.
            return journey.where(name).width < before.at(std::string(name)).width * 0.92F;
        };
        journey.key(Key::d, true);
        journey.runFrames(2);
        EXPECT_TRUE(held("Button-Shoot"));
        EXPECT_FALSE(held("Button-Jump"));
        journey.key(Key::d, false);
        journey.game().input().reportMouseMove(before.at("Button-Left").centre());
        journey.game().input().reportMouseButton(true);
        journey.runFrames(2);
        EXPECT_TRUE(held("Button-Left"));
        // The shot's key was let go before the mouse went down, so this also shows that the button
        // has come back to its size.
        EXPECT_FALSE(held("Button-Shoot"));
        journey.game().input().reportMouseButton(false);
        journey.runFrames(2);
        EXPECT_FALSE(held("Button-Left"));
    }
}

// Loads both scenes directly with the same stored values, each in a journey of its own, and plays
// a lost match to its verdict. It covers the match itself, not the menus that lead to it.
TEST(MatchJourney, PaidContinuesAndCompetitionsGetTheMatchToo) {
    for (const char* scene : {"GameFWJANAN", "GameFWJA"}) {
        SCOPED_TRACE(scene);
        Journey journey;
        journey.set("Objects", 11);
        journey.set("afcingame", 3);
        journey.load(scene);
        EXPECT_EQ(journey.playMatch(0, 2), "CPU Wins");
    }
}

} // namespace
} // namespace chaman
