#include "platform/graphics/raster.h"
#include "support/journey.h"
#include "support/look_alike.h"

#include <fmt/format.h>

#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman {
namespace {

/// The shop's preview as drawn, with the given item of one face category worn and the kit of the given club item.
Pixels previewWearing(std::string_view category, int item, int club) {
    Journey game;
    game.returning();
    game.set("Objects", 12);
    game.set(category, item);
    game.set("Team", club);
    game.load("Menu");
    game.press("menu.shop");
    game.press(fmt::format("shop.tab.{}", category));
    return game.drawn();
}

/// How many pixels of the preview show the kit: those that change when the club item dresses it in other colours.
int kitShown(std::string_view category, int item) {
    const Pixels plain = previewWearing(category, item, 0);
    const Pixels club = previewWearing(category, item, 1);
    return static_cast<int>(plainDifference(plain, club) * static_cast<float>(plain.size.x * plain.size.y));
}

TEST(WornFaceItemsLook, NoBeardOrMoustacheHidesMoreThanTheTopOfTheKit) {
    const int bare = kitShown("Beard", 0);
    ASSERT_GT(bare, 0) << "the club item dresses the preview's kit";
    const std::pair<std::string_view, int> items[] = {{"Beard", 1}, {"Beard", 2}, {"Beard", 3},
                                                      {"Beard", 4}, {"Beard", 5}, {"Mustache", 5}};
    for (const auto& [category, item] : items) {
        const int shown = kitShown(category, item);
        // A beard may cover the chin and a little of the chest's top, never the body of the kit. The close-up shows
        // the shirt large, so a full beard lying on its top hides about a fifth of what it shows of the kit.
        EXPECT_GT(shown * 4, bare * 3) << category << " " << item << " leaves " << shown << " of " << bare
                                       << " pixels of the kit";
    }
}

TEST(WornFaceItemsLook, TheShopsFigureWearsTheChosenPositionOnItsSleeve) {
    Journey game;
    game.returning();
    game.load("Menu");
    game.press("menu.shop");
    game.press("shop.tab.Position");
    const Object* arm = game.find("preview").findDescendant("armRight");
    ASSERT_NE(arm, nullptr);
    const Object* patch = arm->findDescendant("position");
    ASSERT_NE(patch, nullptr);
    EXPECT_FALSE(patch->active()) << "no position is chosen yet";
    game.press("shop.wear.Position.6");
    EXPECT_TRUE(patch->active());
    const Picture sixth = patch->find<Renderer>()->material()->texture;
    game.press("shop.wear.Position.2");
    EXPECT_FALSE(patch->find<Renderer>()->material()->texture == sixth);
}

// The widest hair and the fullest beard fit within the face close-up at the smallest screen: down each side of its
// picture the frame's own colour runs unbroken.
TEST(WornFaceItemsLook, TheFaceCloseUpHoldsTheWidestHairWhole) {
    for (const int hair : {6, 10}) {
        Journey game;
        game.returning();
        game.set("Hare", hair);
        game.set("Beard", 4);
        game.set("Head", 3);
        game.load("Menu");
        game.press("menu.shop");
        game.press("shop.tab.Hare");
        const Pixels drawn = game.drawn();
        const std::vector<ui::Placed> placed = game.scene().canvas().layout();
        const auto face = std::ranges::find_if(placed, [](const ui::Placed& p) {
            return p.object->name() == "face" && p.object->parent()->name() == "close-up";
        });
        ASSERT_NE(face, placed.end());
        const Vec2 topLeft = game.scene().canvas().toPixels(face->rect.topLeft);
        const Vec2 bottomRight = game.scene().canvas().toPixels(face->rect.bottomRight());
        const auto pixel = [&drawn](int x, int y) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.size.x) + static_cast<std::size_t>(x)) *
                4;
            return std::array{drawn.rgba[at], drawn.rgba[at + 1], drawn.rgba[at + 2]};
        };
        // From the bottom left in pixels to the picture's rows from the top.
        const int top = drawn.size.y - static_cast<int>(topLeft.y);
        const int bottom = drawn.size.y - static_cast<int>(bottomRight.y);
        for (const int x : {static_cast<int>(topLeft.x) + 2, static_cast<int>(bottomRight.x) - 3}) {
            int broken = 0;
            // Clear of the frame's rounded corners at the bottom.
            const int from = std::min(top, bottom) + 2;
            const int to = std::max(top, bottom) - 20;
            for (int y = from; y < to; ++y) {
                broken += pixel(x, y) != pixel(x, from) ? 1 : 0;
            }
            EXPECT_EQ(broken, 0) << "hair " << hair << ", the column at " << x;
        }
    }
}

/// The key of the picture on the user's face, which holds the skin that it is painted in second.
std::string faceKey(Journey& game) {
    return game.find("Player").findDescendant("head")->find<Renderer>()->material()->texture.key();
}

std::string skinIn(const std::string& key) {
    const auto from = key.find('/') + 1;
    return key.substr(from, key.find('/', from) - from);
}

TEST(WornFaceItemsLook, AHeadItemKeepsItsSkinThroughAWinceAndAfterIt) {
    for (const int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        Journey game;
        game.returning();
        game.set("Objects", 12);
        game.set("Nationaldress", 4);
        game.set("CpuNationaldress", 2);
        game.load("GameFWJANAN");
        game.wait(1);
        const std::string own = skinIn(faceKey(game));
        game.set("Head", item);
        game.wait(0.1F);
        const std::string worn = faceKey(game);
        ASSERT_NE(skinIn(worn), own) << "the head item paints the face";
        // A ball dropped on the head makes the face wince, and the wince passes.
        const Vec3 head = game.find("Player").findDescendant("head")->position();
        game.place("Ball", head + Vec3{0, 1.5F, 0});
        for (int frame = 0; frame < 60 && faceKey(game) == worn; ++frame) {
            game.runFrames(1);
        }
        ASSERT_NE(faceKey(game), worn) << "the face winces";
        EXPECT_EQ(skinIn(faceKey(game)), skinIn(worn));
        // Away from the head, so that it strikes no more.
        game.place("Ball", head + Vec3{6, 6, 0});
        game.wait(1);
        EXPECT_EQ(faceKey(game), worn) << "after the wince";
    }
}

} // namespace
} // namespace chaman
