/*
 * Checks that what the driver reports of a screen matches what a player could see and press there.
 * Each test loads scenes, acts by presses or raw touches, lets frames pass so that the screen can
 * answer, and then compares the labels, buttons and rectangles it reads. Much of it is about
 * covering: a pause panel, a prompt or a page must take what lies beneath it out of the lists,
 * while a dialog's shade must leave the page readable.
 */
#include "support/journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace chaman {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The window these journeys are expected to open when given no settings, in pixels from the bottom
// left.
constexpr ScreenRect wholeScreen{0, 0, 1280, 720};

bool readsAny(const std::vector<std::string>& labels, std::initializer_list<std::string_view> texts) {
    // Compares whole labels, not parts of them, and one match is enough. So expecting false claims
    // that none of the texts is shown, while expecting true claims only that at least one is.
    return std::ranges::any_of(
        texts, [&](std::string_view text) { return std::ranges::find(labels, std::string(text)) != labels.end(); });
}

TEST(ScreenJourney, TheMatchReadsBothTeamsAndTheClockAndThePauseHidesWhatItCovers) {
    Journey journey;
    // The choices are stored before the match is loaded, so that it starts with these two teams in
    // this cup.
    journey.set("Objects", 11);
    journey.set("Afcdress", 2);
    journey.set("CpuAfcdress", 13);
    journey.set("afcingame", 1);
    journey.load("GameFWJANAN");
    journey.wait(2);
    const std::vector<std::string> playing = journey.labels();
    EXPECT_THAT(playing, IsSupersetOf({"استقلال", "سوان", "جام باشگاه‌های آسیا"}));
    // After two seconds the clock is near 298. The prefix allows 290 to 299, so a frame more or
    // less does not matter.
    EXPECT_THAT(playing, Contains(testing::StartsWith("29"))) << "the clock counts down from 300";

    // One line across the top, from the right: the computer's team, its goals, the clock, the user's goals and team.
    const auto clock = std::ranges::find_if(playing, [](const std::string& text) { return text.starts_with("29"); });
    ASSERT_NE(clock, playing.end());
    // The checks below step two labels to either side of the clock. These assertions end the test
    // first if the list is too short, since reading past its ends would be undefined: three from
    // the clock on means the clock itself and two more.
    ASSERT_GE(clock - playing.begin(), 2);
    ASSERT_GE(playing.end() - clock, 3);
    EXPECT_EQ(*(clock - 2), "سوان");
    EXPECT_EQ(*(clock - 1), "0");
    EXPECT_EQ(*(clock + 1), "0");
    EXPECT_EQ(*(clock + 2), "استقلال");

    journey.press("Button-Pause");
    const std::vector<std::string> paused = journey.labels();
    // A cup's match is not started again for free, so its pause offers no restart.
    EXPECT_THAT(paused, IsSupersetOf({"بازی متوقف شد", "ادامه", "منو"}));
    EXPECT_THAT(journey.buttons(), testing::UnorderedElementsAre("Btn-Resume", "Btn-Menu"))
        << "the pause's veil swallows presses on the controls beneath it";
    const Object* banner = journey.scene().root().findDescendant("banner");
    // Without this a missing banner would pass the next check, as no shown text would belong to a
    // null object.
    ASSERT_NE(banner, nullptr);
    // Looks for the object and not its words, so the same words shown elsewhere would not count.
    EXPECT_FALSE(std::ranges::any_of(journey.shownTexts(), [&](const ShownText& each) {
        return each.object == banner;
    })) << "the banner over the stand lies behind the pause panel";
}

TEST(ScreenJourney, APageOverTheMainPageHidesItsTilesAndWhereIsWhereAFingerPresses) {
    Journey journey;
    journey.load("Menu");
    EXPECT_FALSE(readsAny(journey.labels(), {"بازی سریع", "فروشگاه"})) << "the name prompt covers the menu";
    journey.type("سارا");
    journey.press("name.ok");
    journey.press("welcome.collect");
    const std::initializer_list<std::string_view> tiles{"بازی سریع", "جایزهٔ بزرگ", "زمین تمرین", "کارت‌ها"};
    EXPECT_TRUE(readsAny(journey.labels(), tiles));

    const ScreenRect shop = journey.where("menu.shop");
    EXPECT_TRUE(shop.inside(wholeScreen));
    // Raw touches at the centre, not press(), so that the rectangle from where() is itself put to
    // the test. A frame runs between the phases, so the finger is seen down before it is lifted.
    journey.touch(1, Touch::Phase::began, shop.centre());
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::ended, shop.centre());
    journey.wait(0.5F);
    EXPECT_TRUE(journey.shows("توپ ساده")) << "a touch in the middle of where it is opens the shop";
    EXPECT_FALSE(readsAny(journey.labels(), tiles));
}

TEST(ScreenJourney, ADialogsShadeLeavesThePageReadableAndAGameThatQuitSaysSo) {
    Journey journey;
    journey.returnWith(0, 0);
    journey.press("menu.competitions");
    journey.press("national.nogems");
    EXPECT_TRUE(journey.shows("دوستانه")) << "the page under the dialog's shade can still be read";

    journey.load("Menu");
    journey.press("menu.exit");
    journey.press("confirm.yes");
    // A game that has quit throws instead of returning an empty list, which a test could take for
    // a blank screen.
    EXPECT_THROW(journey.labels(), PlaytestError);
    journey.load("Menu");
    EXPECT_TRUE(journey.canPress("menu.exit")) << "loading starts the game again";
}

TEST(ScreenJourney, NamesWithSpacesAreFoundAndControlsOfEveryKindAreNamedWithTheirPlace) {
    Journey journey;
    journey.load("Football_match");
    Object& player = journey.find("home 2");
    EXPECT_TRUE(player.active());
    // The result is empty for a thing with no place on the screen, so being true is the whole
    // check.
    EXPECT_TRUE(journey.screenPoint(player)) << "the camera looks down the pitch, so no player is behind it";

    journey.load("TeamPicker");
    journey.press("eleven.play");
    EXPECT_THAT(journey.buttons(), IsSupersetOf({"pass", "shoot", "joystick", "exit"}));
    // The match clock stands still until the kick-off, so its leaving 00:00 below shows that the
    // pass was played.
    EXPECT_TRUE(journey.shows("00:00"));
    journey.press("pass");
    journey.wait(2);
    EXPECT_FALSE(journey.shows("00:00")) << "the pass button takes the kick-off";

    journey.load("GameG");
    const ScreenRect left = journey.where("keeper.left");
    const ScreenRect right = journey.where("keeper.right");
    EXPECT_TRUE(left.inside(wholeScreen) && right.inside(wholeScreen));
    // Were the two areas to overlap, one finger could ask the keeper to go both ways.
    EXPECT_FALSE(left.overlaps(right));

    journey.load("GameS");
    EXPECT_THAT(journey.buttons(), Not(Contains("tuning.level"))) << "folded away";
    journey.press("tuning.open");
    EXPECT_THAT(journey.buttons(), IsSupersetOf({"tuning.speed", "tuning.distance", "tuning.side", "tuning.control",
                                                 "tuning.predict", "tuning.level", "shoot.wall", "shoot.random"}));
    // The slider's value is written beside it, on its row: dragged to one end and then the other, it reads two values.
    const ScreenRect level = journey.where("tuning.level");
    const auto valueOnRow = [&] {
        for (const ShownText& each : journey.shownTexts()) {
            // Takes the first text whose centre is left of the slider and level with it. The point
            // tested gets the slider's own x, so only the height decides; with no such text the
            // result is empty.
            if (each.rect.centre().x < level.x && level.contains({level.x, each.rect.centre().y})) {
                return each.text;
            }
        }
        return std::string();
    };
    const float row = level.centre().y;
    journey.touch(1, Touch::Phase::began, level.centre());
    journey.runFrames(1);
    // One finger stays down through both drags. The first value is read while it is at the left
    // edge, before the move to the right edge can replace it.
    journey.touch(1, Touch::Phase::moved, {level.x, row});
    journey.runFrames(1);
    const std::string oneEnd = valueOnRow();
    journey.touch(1, Touch::Phase::moved, {level.x + level.width, row});
    journey.runFrames(1);
    journey.touch(1, Touch::Phase::ended, {level.x + level.width, row});
    journey.runFrames(1);
    EXPECT_NE(valueOnRow(), oneEnd);
    EXPECT_EQ(valueOnRow(), "13 از 13") << "the keeper's highest level at the right end, of its scale";
}

} // namespace
} // namespace chaman
