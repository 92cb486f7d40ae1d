#include "support/journey.h"

#include <fmt/format.h>

#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

#include <string>
#include <utility>
#include <vector>

namespace chaman {
namespace {

void tap(Journey& journey, Key key) {
    journey.key(key, true);
    journey.wait(0.05F);
    journey.key(key, false);
    journey.wait(0.5F);
}

TEST(StartMenuKeys, TheArrowsTurnTheFacesAsTheButtonsBesideThemDoAndEnterOrSpaceStarts) {
    for (const Key start : {Key::enter, Key::space}) {
        Journey journey;
        journey.load("StartMenu");
        tap(journey, Key::right);
        EXPECT_EQ(journey.get("selectedAvatar"), 5) << "the right arrow, as the button on the right";
        tap(journey, Key::left);
        tap(journey, Key::left);
        EXPECT_EQ(journey.get("selectedAvatar"), 1);
        tap(journey, start);
        journey.wait(1);
        EXPECT_EQ(journey.scene().name(), "Game") << static_cast<int>(start);
        EXPECT_EQ(journey.get("selectedAvatar"), 1);
    }
}

/// What a figure shows of its look: the picture on its face, the shirt's picture, and whether a hair volume stands
/// out of its head.
struct Seen {
    std::string face;
    std::string shirt;
    bool hairVolume = false;
};

Seen seen(const Object& figure) {
    const Object* head = figure.findDescendant("head");
    const Object* torso = figure.findDescendant("torso");
    Seen look{.face = head->find<Renderer>()->material()->texture.key(),
              .shirt = torso->find<Renderer>()->material()->texture.key()};
    const auto shows = [](const Object& part) { return part.active() && part.find<Renderer>() != nullptr; };
    for (const auto& child : head->children()) {
        if (child->name() == "hair") {
            look.hairVolume = shows(*child);
            for (const auto& volume : child->children()) {
                look.hairVolume = look.hairVolume || shows(*volume);
            }
        }
    }
    return look;
}

TEST(StartMenuLook, TheChooserShowsTheFaceAndKitThatThePlayerThenPlaysIn) {
    // The curly face has a hair volume that a worn hair must hide; the champion face repaints the skin; a club
    // dresses the quick match.
    const std::vector<std::vector<std::pair<std::string_view, int>>> wearing{
        {}, {{"Hare", 2}}, {{"Head", 3}, {"Beard", 4}}, {{"Team", 2}, {"Mustache", 1}}};
    for (const auto& worn : wearing) {
        for (const int turns : {1, 4}) {
            Journey journey;
            for (const auto& [key, value] : worn) {
                journey.set(key, value);
            }
            journey.load("StartMenu");
            for (int turn = 0; turn < turns; ++turn) {
                journey.press("Button-Prev");
                journey.wait(0.5F);
            }
            const Seen chosen = seen(journey.find("Preview"));
            journey.press("Button-Start");
            journey.wait(1);
            ASSERT_EQ(journey.scene().name(), "Game");
            const Seen played = seen(journey.find("Player"));
            const std::string what = fmt::format("{} items worn, {} turns", worn.size(), turns);
            EXPECT_EQ(chosen.face, played.face) << what;
            EXPECT_EQ(chosen.shirt, played.shirt) << what;
            EXPECT_EQ(chosen.hairVolume, played.hairVolume) << what;
        }
    }
}

// The arrows are offered while the faces still differ under what is worn, and the words say what the arrows do or
// why there are none.
TEST(StartMenuLook, OffersTheArrowsOnlyWhileTheWornItemsLeaveTheFacesApart) {
    struct Case {
        std::vector<std::pair<std::string_view, int>> worn;
        bool choosing;
    };
    const Case cases[] = {
        {{}, true},
        {{{"Hare", 2}, {"Beard", 1}, {"Mustache", 1}}, true}, // the skins still differ
        {{{"Head", 3}, {"Hare", 2}}, true},                   // and the beards and moustaches
        {{{"Head", 3}, {"Hare", 2}, {"Beard", 1}, {"Mustache", 1}}, false},
    };
    for (const Case& c : cases) {
        Journey journey;
        for (const auto& [key, value] : c.worn) {
            journey.set(key, value);
        }
        journey.load("StartMenu");
        const std::vector<std::string> buttons = journey.buttons();
        const bool arrows = std::ranges::find(buttons, "Button-Next") != buttons.end();
        EXPECT_EQ(arrows, c.choosing) << c.worn.size() << " items worn";
        const std::vector<std::string> labels = journey.labels();
        const bool saysArrows = std::ranges::any_of(
            labels, [](const std::string& text) { return text.find("با پیکان‌ها") != std::string::npos; });
        EXPECT_EQ(saysArrows, c.choosing) << c.worn.size() << " items worn";
        EXPECT_THAT(journey.buttons(), testing::Contains("Button-Start"));
    }
}

} // namespace
} // namespace chaman
