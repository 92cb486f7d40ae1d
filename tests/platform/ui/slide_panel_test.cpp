/*
 * Opens and closes a sliding panel through its methods and through its named booleans, and checks
 * what is shown and what a tap reaches on the way. The constructor stacks a page button, a shade
 * over it and a body on top, so a tap shows which of them takes it.
 */
#include "platform/ui/slide_panel.h"

#include "ui_fixture.h"

namespace chaman::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float settles = 0.5F;

/// A panel whose body holds one button, over a button on the page.
class SlidePanelTest : public UiTest {
protected:
    SlidePanelTest() {
        button(screen(), "page", centre(0, 200, {200, 100}));
        Object& dialog = screen().addChild("dialog");
        Object& shade = cover(dialog);
        Object& body = addFrame(dialog, centre(0, 0, {400, 300}), "body");
        button(body, "ok", centre(0, 0, {200, 100}));
        panel = &dialog.add<SlidePanel>({.body = body.get<Frame>(), .shade = shade.get<Frame>()});
        // The locals hide the members of the same name, so the members need this->.
        this->body = &body;
        this->shade = &shade;
        game.runFrame();
    }

    SlidePanel* panel = nullptr;
    Object* body = nullptr;
    Object* shade = nullptr;
};

TEST_F(SlidePanelTest, StartsClosedAndSlidesInAndOutWhileTheGameIsPaused) {
    EXPECT_FALSE(body->shown());
    EXPECT_FALSE(shade->shown());
    // With the scene's clock stopped, the slide has to run on time that the pause does not touch.
    scene().clock().setScale(0);

    panel->open();
    EXPECT_TRUE(panel->getBool("Run"));
    EXPECT_FALSE(panel->getBool("Idle"));
    game.runFrame();
    EXPECT_TRUE(body->shown());
    EXPECT_GT(body->get<Frame>().shift.y, 0);
    game.wait(settles);
    EXPECT_EQ(body->get<Frame>().shift, Vec2(0));
    EXPECT_FLOAT_EQ(shade->get<Frame>().opacity, 1);
    tap({640, 360});
    EXPECT_THAT(pressed, ElementsAre("ok"));

    panel->close();
    EXPECT_TRUE(panel->getBool("Back"));
    game.wait(settles);
    EXPECT_FALSE(body->shown());
    EXPECT_FALSE(shade->shown());
    // This point is 200 below the centre and outside the body, which reaches 150 below it, so with
    // the shade gone the page button takes the tap.
    tap({640, 560});
    EXPECT_THAT(pressed, ElementsAre("ok", "page"));
}

TEST_F(SlidePanelTest, FromTheMomentItIsToldToCloseItsBodyTakesNoPressAndTheShadeSwallowsThem) {
    panel->open();
    game.wait(settles);
    panel->close();
    // No wait comes first: the body is still sliding out when these taps land.
    tap({640, 360});
    tap({640, 560});
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_TRUE(shade->shown());
}

TEST_F(SlidePanelTest, FollowsTheBooleansThatRulesSet) {
    panel->setBool("Run", true);
    game.wait(settles);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(body->shown());
    panel->setBool("Idle", true);
    game.wait(settles);
    EXPECT_FALSE(body->shown());
}

} // namespace
} // namespace chaman::ui
