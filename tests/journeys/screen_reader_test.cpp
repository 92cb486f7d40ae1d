/*
 * Checks how ScreenReader turns a scene into what a person could read, locate and press. The
 * fixture sets up a camera at the origin, and each test adds texts, walls, pages or controls, runs
 * a frame and asks a reader about the scene. The cases come in pairs, something visible beside the
 * same thing hidden, turned, faded or disabled. Reloading clears the scene, so a test that reloads
 * must add the camera again before it reads.
 */
#include "playtest/screen_reader.h"

#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/collider.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace chaman {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 window{1280, 720};

/// A camera at the origin looking along +z, over an empty scene, read as a player reads it.
class ScreenReading : public testing::Test {
protected:
    ScreenReading() {
        // Pixel positions in the tests rest on this size: the camera's axis meets the screen at
        // 640, 360.
        game.input().setScreenSize(window);
        game.add("camera").add<Camera>(Camera::Settings{});
    }

    // Asked for on each call and not kept, so it is still right after a reload.
    Scene& scene() { return *game.scene(); }
    Object& screen() { return scene().screen(); }

    std::vector<std::string> texts() {
        // Keeps the reader's own order, which the tests using ElementsAre check along with the
        // words.
        std::vector<std::string> read;
        for (const ShownText& each : ScreenReader(scene(), layouter).texts()) {
            read.push_back(each.text);
        }
        return read;
    }

    Object& worldText(std::string_view words, Vec3 at) {
        Object& object = game.add(std::string(words), at);
        object.add<TextMesh>(words, TextStyle{.size = 1});
        return object;
    }

    Object& label(std::string_view words, ui::Box box, Object* parent = nullptr) {
        // Without a parent the label lies directly on the screen. Given a page it becomes part of
        // that page, so it is drawn over the page's plate and fades with it.
        Object& object = ui::addFrame(parent ? *parent : screen(), box, std::string(words));
        object.add<ui::Label>(words, TextStyle{.size = 24});
        return object;
    }

    Object& wall(Vec3 at, Material material = {}) {
        Object& object = game.add("wall", at);
        // Seen from the origin, a face 4 wide at z 5 covers a width of 8 at z 10, enough to hide a
        // short text there completely.
        object.add<Renderer>(MeshBuilder().box({4, 4, 0.2F}).mesh(), std::move(material));
        return object;
    }

    TestGame game;
    TextLayouter layouter;
};

TEST_F(ScreenReading, AWorldTextIsReadOnlyWhenItFacesTheEyeInSightLargeEnoughAndUnhidden) {
    struct Case {
        const char* what;
        Vec3 at;
        float turn; ///< About y, in degrees.
        bool read;
    };
    // Each case after the first changes one value of it, so a wrong answer points to one rule. At
    // z 400 the letters are a fortieth of their size at z 10, and x 40 at z 10 is about 76 degrees
    // off the camera's axis.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, true},
        {"behind the eye", {0, 0, -10}, 0, false},
        {"turned away", {0, 0, 10}, 180, false},
        {"too far to read", {0, 0, 400}, 0, false},
        {"out of the picture", {40, 0, 10}, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Drops the text of the case before, which would otherwise be counted with this one.
        game.reload();
        game.add("camera").add<Camera>(Camera::Settings{});
        worldText("نوشته", each.at).setLocalEuler({0, each.turn, 0});
        game.runFrame();
        EXPECT_EQ(texts().size(), each.read ? 1U : 0U);
    }
}

TEST_F(ScreenReading, SolidThingsInFrontHideAWorldTextAndSeeThroughOnesDoNot) {
    worldText("نوشته", {0, 0, 10});
    // Half of the text's strength comes through this glass, which is enough to read it.
    Object& glass = wall({0, 0, 5}, Material{.color = white.withAlpha(0.5F), .blend = Blend::transparent});
    game.runFrame();
    EXPECT_THAT(texts(), ElementsAre("نوشته"));

    glass.hide();
    wall({0, 0, 5});
    game.runFrame();
    EXPECT_THAT(texts(), IsEmpty()) << "behind a solid wall";

    game.reload();
    game.add("camera").add<Camera>(Camera::Settings{});
    worldText("نوشته", {0, 0, 10});
    Object& page = ui::addFrame(screen(), ui::fill(), "page");
    // A shade of 0.6 lets 0.4 through, which still counts as readable. A second one leaves 0.4 x
    // 0.4 = 0.16, which does not, so the reader's limit lies between the two.
    page.add<ui::Plate>(ui::Plate::Settings{.color = black.withAlpha(0.6F)});
    game.runFrame();
    EXPECT_THAT(texts(), ElementsAre("نوشته")) << "under a shade";
    Object& second = ui::addFrame(screen(), ui::fill(), "second");
    second.add<ui::Plate>(ui::Plate::Settings{.color = black.withAlpha(0.6F)});
    // No frame is run since the page was added: the reader goes by the scene as it stands when
    // asked. The same holds for the changed colour below.
    EXPECT_THAT(texts(), IsEmpty()) << "under two shades, a sixth of it shows";
    second.hide();
    page.get<ui::Plate>().look.color = black;
    EXPECT_THAT(texts(), IsEmpty()) << "under an opaque page";
}

TEST_F(ScreenReading, ScreenTextsReadFromTheTopRightAndNotUnderAPageOrFadedOut) {
    label("راست بالا", ui::topRight(40, 40, {300, 60}));
    // Starts 4 lower than the label on the right, so the two are nearly level and the right one is
    // read first, as in a line of Persian.
    label("چپ بالا", ui::topLeft(40, 44, {300, 60}));
    label("پایین", ui::bottom(0, 40, {300, 60}));
    game.runFrame();
    EXPECT_THAT(texts(), ElementsAre("راست بالا", "چپ بالا", "پایین"));

    // Lies over both top labels, which end 100 and 104 below the top edge, and leaves the bottom
    // one clear. The page's own label is still read, being part of the page.
    Object& page = ui::addFrame(screen(), ui::topStrip(0, 200), "page");
    page.add<ui::Plate>(ui::Plate::Settings{.color = black});
    label("صفحه", ui::centre(0, 0, {300, 60}), &page);
    game.runFrame();
    EXPECT_THAT(texts(), ElementsAre("صفحه", "پایین"));

    // The opacity of a frame applies to all that it holds: the page's label goes unread and its
    // black plate no longer hides the labels behind it.
    page.get<ui::Frame>().opacity = 0;
    EXPECT_THAT(texts(), ElementsAre("راست بالا", "چپ بالا", "پایین")) << "a page faded out";
}

TEST_F(ScreenReading, ATextsRectangleIsWhereItsLettersAre) {
    label("گل", ui::topLeft(100, 100, {400, 100}));
    worldText("گل", {0, 0, 10});
    game.runFrame();
    const std::vector<ShownText> read = ScreenReader(scene(), layouter).texts();
    ASSERT_EQ(read.size(), 2U);
    // Sorted by `inWorld`, so the test does not depend on which of the two the reader lists first.
    const ScreenRect onScreen = read[0].inWorld ? read[1].rect : read[0].rect;
    const ScreenRect inWorld = read[0].inWorld ? read[0].rect : read[1].rect;
    // Centred in its frame, whose middle is 300 from the left and 720 - 150 from the bottom.
    EXPECT_NEAR(onScreen.centre().x, 300, 2);
    EXPECT_NEAR(onScreen.centre().y, 570, 8);
    EXPECT_LT(onScreen.width, 100) << "the letters, not the frame";
    EXPECT_NEAR(inWorld.centre().x, 640, 4);
    EXPECT_NEAR(inWorld.centre().y, 360, 40);
}

TEST_F(ScreenReading, PointsAreWhereTheCameraOrTheScreenShowsThem) {
    ScreenReader reader(scene(), layouter);
    Object& ahead = game.add("ahead", {0, 0, 10});
    Object& right = game.add("right", {5, 0, 10});
    Object& behind = game.add("behind", {0, 0, -10});
    Object& frame = ui::addFrame(screen(), ui::topLeft(0, 0, {200, 100}), "frame");
    game.runFrame();
    EXPECT_NEAR(reader.pointOf(ahead)->x, 640, 0.5);
    EXPECT_NEAR(reader.pointOf(ahead)->y, 360, 0.5);
    EXPECT_GT(reader.pointOf(right)->x, 640) << "+x is to the right when looking along +z";
    // Behind the camera there is no point to give. The other results are read through -> at once,
    // so they must not be empty.
    EXPECT_FALSE(reader.pointOf(behind));
    EXPECT_NEAR(reader.pointOf(frame)->x, 100, 0.5);
    // The frame is 100 high at the top edge, so its middle is 720 - 50 = 670 from the bottom.
    EXPECT_NEAR(reader.pointOf(frame)->y, 670, 0.5);
}

TEST_F(ScreenReading, AFingerCanUseButtonsSlidersAndWorldButtonsButNotWhatIsDisabledOrCovered) {
    ui::addFrame(screen(), ui::topLeft(0, 0, {200, 80}), "go").add<ui::Button>();
    ui::addFrame(screen(), ui::topLeft(0, 100, {200, 80}), "off").add<ui::Button>().setInteractable(false);
    Object& track = ui::addFrame(screen(), ui::bottomLeft(0, 0, {200, 40}), "speed");
    Object& knob = ui::addFrame(track, ui::topLeft(0, 0, {20, 40}));
    track.add<ui::Slider>({.knob = knob.get<ui::Frame>()});
    Object& inWorld = game.add("kick", {0, 0, 10});
    inWorld.add<Collider>({.shape = BoxShape{{2, 2, 2}}});
    inWorld.add<ui::WorldButton>();
    Object& hidden = ui::addFrame(screen(), ui::topRight(0, 0, {200, 80}), "hidden");
    hidden.add<ui::Button>();
    // Added after the button, in the same corner and larger, so the button lies wholly beneath it
    // and must be missing from the list.
    ui::addFrame(screen(), ui::topRight(0, 0, {300, 120}), "cover").add<ui::Cover>();
    game.runFrame();

    std::vector<std::string> names;
    std::optional<ScreenRect> kick;
    std::optional<ScreenRect> speed;
    for (const ScreenReader::Usable& each : ScreenReader(scene(), layouter).usables()) {
        names.push_back(each.name);
        // Keeps the rectangle found earlier when the name is another one. It stays empty if the
        // control is never listed, hence the assertion before either is used.
        kick = each.name == "kick" ? std::optional(each.rect) : kick;
        speed = each.name == "speed" ? std::optional(each.rect) : speed;
    }
    // Controls on the screen come before those in the world. The disabled button, the covered one
    // and the slider's knob are left out.
    EXPECT_THAT(names, ElementsAre("go", "speed", "kick"));
    ASSERT_TRUE(kick && speed);
    // The box stands on the camera's axis, so its place on the screen must take in the middle.
    EXPECT_TRUE(kick->contains({640, 360}));
    EXPECT_NEAR(speed->x, 0, 0.5);
    EXPECT_NEAR(speed->y, 0, 0.5);
    EXPECT_NEAR(speed->width, 200, 0.5);
}

} // namespace
} // namespace chaman
