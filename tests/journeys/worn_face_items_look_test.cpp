#include "platform/graphics/raster.h"
#include "support/journey.h"
#include "support/look_alike.h"

#include <fmt/format.h>

#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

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
        // A beard may cover the chin and a little of the chest's top, never the body of the kit.
        EXPECT_GT(shown * 5, bare * 4) << category << " " << item << " leaves " << shown << " of " << bare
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
