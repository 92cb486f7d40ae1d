#include "support/journey.h"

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

} // namespace
} // namespace chaman
