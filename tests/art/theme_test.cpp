/*
 * Drives a page of sample widgets as a player would, with touches and keys, and checks what the
 * canvas then lays out and what the widgets report. Theme builds the page afresh for each test.
 * Input goes in through the game and takes effect as frames run, so each check of a result comes
 * after a frame or a wait. Objects are found by name, which makes the names given in
 * buildWidgetPage part of what these tests rely on.
 */
#include "art/svg.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/ui/canvas.h"
#include "support/test_game.h"
#include "svg_rules.h"
#include "widget_page.h"

#include <filesystem>

namespace chaman::art {
namespace {

using testing::IsEmpty;

class Theme : public testing::Test {
protected:
    // The frame after building lets a test start from a page that has already run once.
    Theme() : page(buildWidgetPage(scene().screen())) { game.runFrame(); }

    Scene& scene() { return *game.scene(); }
    ui::Canvas& canvas() { return scene().canvas(); }

    // The result points into layout_, which the next call replaces, so copy the rect before asking
    // for another object. An object that is not in the layout throws, which fails the test with
    // its name.
    const ui::Placed& placed(const Object& object) {
        layout_ = canvas().layout();
        // Matches by address and not by name, since several objects may be called "face" or
        // "focus".
        const auto found = std::ranges::find(layout_, &object, &ui::Placed::object);
        if (found == layout_.end()) {
            throw std::runtime_error(object.name() + " is not laid out");
        }
        return *found;
    }

    // Press and release fall in separate frames, so that one frame sees the key held down.
    void tapKey(Key key) {
        game.input().reportKey(key, true);
        game.runFrame();
        game.input().reportKey(key, false);
        game.runFrame();
    }

    void press(ui::Button& button) {
        // The button may lie outside the visible part of a list, so it is first brought within
        // reach. If it cannot be, the assertion leaves only this helper and the test itself runs
        // on.
        const std::optional<Vec2> point = canvas().bringWithinReach(button);
        ASSERT_TRUE(point) << button.object().name();
        // The canvas answers in its own units, while touches are reported in pixels.
        const Vec2 pixel = canvas().toPixels(*point);
        game.input().reportTouch(1, Touch::Phase::began, pixel);
        game.runFrame();
        game.input().reportTouch(1, Touch::Phase::ended, pixel);
        game.runFrame();
    }

    // Must stay declared before page: members are built in this order, and page takes its screen
    // from this game.
    TestGame game;
    WidgetPage page;
    std::vector<ui::Placed> layout_;
};

float saturation(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

TEST_F(Theme, EveryTextIsLargeEnoughAndEveryButtonIsAtLeast64UnitsEachWay) {
    constexpr float smallestText = 20;
    constexpr float smallestButton = 64;
    int buttons = 0;
    for (const ui::Placed& each : canvas().layout()) {
        if (const auto* label = each.object->find<ui::Label>()) {
            EXPECT_GE(label->style.size, smallestText) << label->text();
        }
        if (each.object->find<ui::Button>()) {
            ++buttons;
            EXPECT_GE(each.rect.size.x, smallestButton) << each.object->name();
            EXPECT_GE(each.rect.size.y, smallestButton) << each.object->name();
        }
    }
    // Shows that the loop met the page's buttons and did not pass on an empty layout.
    EXPECT_GT(buttons, 10);
}

TEST_F(Theme, APressedButtonSinksOntoItsLipAndADisabledOneLosesItsColourUnlessItIsAChosenTab) {
    Object& face = *page.play.object().findDescendant("face");
    const float restingTop = placed(face).rect.topLeft.y;
    const Vec2 pixel = canvas().toPixels(placed(page.play.object()).rect.centre());
    game.input().reportTouch(1, Touch::Phase::began, pixel);
    game.runFrame();
    // Y grows downwards, so a larger top means that the face has sunk.
    EXPECT_GT(placed(face).rect.topLeft.y, restingTop);
    game.input().reportTouch(1, Touch::Phase::ended, pixel);
    game.runFrame();
    // Exact equality: the face must return to where it was, or repeated presses would make it
    // creep.
    EXPECT_EQ(placed(face).rect.topLeft.y, restingTop);

    const auto faceColor = [](const ui::Button& button) {
        return button.object().findDescendant("face")->get<ui::Plate>().look.color;
    };
    // Read while the button is still off, so lively holds the faded colour, and the colour after
    // switching on must be more than twice as saturated.
    const Color lively = faceColor(page.disabled);
    page.disabled.setInteractable(true);
    EXPECT_LT(saturation(lively) * 2, saturation(faceColor(page.disabled)));

    // A page tab that is off because it is open keeps its colour and wears the chosen tab's bar.
    looksChosenWhenOff(page.disabled);
    const Object& chosenBar = *page.disabled.object().findDescendant("chosen");
    // The bar depends on the button being off, so it is hidden while the button can be pressed.
    EXPECT_FALSE(chosenBar.shown());
    page.disabled.setInteractable(false);
    EXPECT_TRUE(chosenBar.shown());
    // The button is off again, as when lively was read, but now keeps its full colour.
    EXPECT_GT(saturation(faceColor(page.disabled)), saturation(lively) * 2);
    page.disabled.setInteractable(true);
    EXPECT_FALSE(chosenBar.shown());

    setTone(page.play, Tone::giveUp);
    // The new tone shows at once on a button already built: its red is more than twice its green.
    EXPECT_GT(faceColor(page.play).r, faceColor(page.play).g * 2);
}

TEST_F(Theme, TheKeyboardsFocusWearsARingThatMovesWithIt) {
    // Lists the parents of all laid out objects called "focus", that is, the widgets wearing the
    // ring. A size of 1 therefore also means that no old ring was left behind.
    const auto ringed = [this] {
        std::vector<std::string> names;
        for (const ui::Placed& each : canvas().layout()) {
            if (each.object->name() == "focus") {
                names.push_back(each.object->parent()->name());
            }
        }
        return names;
    };
    // Nothing wears the ring until a key has been used.
    EXPECT_THAT(ringed(), IsEmpty());
    // The page has a name field, whose line the arrows leave alone.
    tapKey(Key::down);
    const std::vector<std::string> first = ringed();
    ASSERT_EQ(first.size(), 1U);
    tapKey(Key::tab);
    const std::vector<std::string> second = ringed();
    ASSERT_EQ(second.size(), 1U);
    EXPECT_NE(second, first);
}

TEST_F(Theme, TheTopBarsIconsStayWithinTheirPills) {
    for (const ui::Label* amount : {&page.top.coins, &page.top.gems, &page.top.name}) {
        // The amounts are labels lying directly in their pills, so the parent is the pill.
        const Object& pill = *amount->object().parent();
        const ui::Rect outside = placed(pill).rect;
        for (const ui::Placed& each : canvas().layout()) {
            // Only pictures directly in this pill are measured, and only sideways.
            if (each.object->parent() == &pill && each.object->find<ui::Image>()) {
                EXPECT_GE(each.rect.topLeft.x, outside.topLeft.x) << pill.name();
                EXPECT_LE(each.rect.topLeft.x + each.rect.size.x, outside.topLeft.x + outside.size.x) << pill.name();
            }
        }
    }
}

TEST_F(Theme, EscapePressesTheBackButtonAndThenTheConfirmationsNo) {
    int backs = 0;
    page.back.then([&] { ++backs; });
    tapKey(Key::escape);
    EXPECT_EQ(backs, 1);

    int left = 0;
    page.leave.yes.then([&] { ++left; });
    page.leave.dialog.panel.open();
    game.wait(0.5F);
    tapKey(Key::escape);
    // Still 1: the open confirmation took the key, and the back button behind it did not hear it.
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(page.leave.dialog.panel.isOpen());

    page.leave.dialog.panel.open();
    game.wait(0.5F);
    press(page.leave.yes);
    // Counts both rounds: had escape pressed yes as well, this would be 2.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(page.leave.dialog.panel.isOpen());
}

TEST_F(Theme, ATabIsChosenByItsPressAndASwitchFlipsBeforeTheCallsAfterIt) {
    EXPECT_EQ(page.tabs.chosen(), 0);
    ui::Button& shirts = *page.tabs.tabs()[1];
    // The strip's prefix "shop.tab." joined to the tab's own key.
    EXPECT_EQ(shirts.object().name(), "shop.tab.Shirt");
    press(shirts);
    EXPECT_EQ(page.tabs.chosen(), 1);

    std::vector<bool> seen;
    // Reads the state from within the call, so a switch that flipped only after its listeners
    // would record false.
    page.music.button().then([&] { seen.push_back(page.music.on()); });
    const Object& knob = *page.music.object().findDescendant("knob");
    // Kept as a number, since the knob moves before it is compared.
    const float offAt = placed(knob).rect.topLeft.x;
    press(page.music.button());
    game.wait(0.5F);
    // One entry that is true: the switch began off, and a press calls its listener once.
    EXPECT_EQ(seen, std::vector{true});
    // On, the knob has slid to the left.
    EXPECT_LT(placed(knob).rect.topLeft.x, offAt - 32);
}

TEST_F(Theme, TheListsBarFollowsItsScrolling) {
    const Object& bar = *page.shelf.object().findDescendant("bar");
    const ui::Rect window = placed(page.shelf.object()).rect;
    const ui::Rect atStart = placed(bar).rect;
    EXPECT_EQ(atStart.topLeft.y, window.topLeft.y);
    // A bar shorter than its window shows that the list has more than fits.
    EXPECT_LT(atStart.size.y, window.size.y);

    page.shelf.scrollTo(page.shelf.range());
    game.runFrame();
    const ui::Rect atEnd = placed(bar).rect;
    // Compared with a float tolerance, because both edges are sums.
    EXPECT_FLOAT_EQ(atEnd.bottomRight().y, window.bottomRight().y);
    // On the left, where lines end when they are read from the right.
    EXPECT_LT(atEnd.topLeft.x - window.topLeft.x, 16);
}

TEST_F(Theme, ALockedTileSaysWhyAndCannotBePressed) {
    const std::vector<ui::Button*> reachable = canvas().reachableButtons();
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(reachable, [name](const ui::Button* each) { return each->object().name() == name; });
    };
    // Tile 9 lies in the third row, below what the list first shows, so what scrolling can bring
    // in counts as reachable.
    EXPECT_TRUE(named("shop.buy.Ball.9"));
    EXPECT_FALSE(named("shop.buy.Ball.5"));
    EXPECT_FALSE(named("menu.soon"));
    // The confirmation is still closed, so its buttons are out of reach.
    EXPECT_FALSE(named("confirm.yes"));
    // The locked tile remains on the page with its veil; it is only the press that is refused.
    const Object& locked = *scene().screen().findDescendant("shop.buy.Ball.5")->findDescendant("locked");
    EXPECT_TRUE(locked.active());
}

TEST(ThemePictures, TheOnesDrawnInCodeAreDrawableAndTheirKeysTellThemApart) {
    const std::vector<Picture> pictures{svg::backdrop(), svg::pill({300, 24}, palette::saffron)};
    for (const Picture& picture : pictures) {
        EXPECT_THAT(undrawable(picture.read()), IsEmpty()) << picture.key();
    }
    // The key must change with the colour and, in the next check, with the size alone.
    EXPECT_NE(svg::pill({300, 24}, palette::saffron).key(), svg::pill({300, 24}, palette::turf).key());
    EXPECT_NE(svg::pill({300, 24}, palette::saffron).key(), svg::pill({200, 24}, palette::saffron).key());
    EXPECT_EQ(svg::hex(palette::saffron), "#FFB81C");
}

/// Draws the page as it opens, as it is used, and under its confirmation, into build/screenshots for a person to
/// look at.
TEST_F(Theme, CanBeDrawn) {
    std::unique_ptr<OffscreenPainter> painter;
    try {
        painter = std::make_unique<OffscreenPainter>(1280, 720);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "cannot draw here: " << error.what();
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::vector<std::filesystem::path> shots{folder / "widgets.png", folder / "widgets_in_use.png",
                                                   folder / "widgets_confirmation.png"};
    painter->shoot(scene(), shots[0]);

    page.name.type("سارا");
    press(page.music.button());
    press(*page.tabs.tabs()[2]);
    game.input().reportMouseMove(canvas().toPixels(placed(page.back.object()).rect.centre()));
    // This touch is never ended, so the play button is held down in this shot and in the next.
    game.input().reportTouch(1, Touch::Phase::began, canvas().toPixels(placed(page.play.object()).rect.centre()));
    game.wait(0.5F);
    painter->shoot(scene(), shots[1]);

    page.leave.dialog.panel.open();
    game.wait(0.5F);
    painter->shoot(scene(), shots[2]);
    for (const auto& shot : shots) {
        EXPECT_GT(std::filesystem::file_size(shot), 10'000U) << shot;
    }
}

} // namespace
} // namespace chaman::art
