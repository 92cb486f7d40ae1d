#include "art/svg_paint.h"
#include "platform/graphics/raster.h"
#include "shared/teams.h"
#include "support/journey.h"
#include "support/look_alike.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

namespace chaman {
namespace {

constexpr int brazil = 4;

/// The part of a drawing that the user's figure stands in, about its middle, so that the stands do not count.
Pixels around(const Pixels& whole, Vec2 middle) {
    constexpr glm::ivec2 size{160, 170};
    const glm::ivec2 corner{static_cast<int>(middle.x) - size.x / 2, whole.size.y - static_cast<int>(middle.y) - 90};
    Pixels part{.size = size, .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 from = glm::clamp(corner + glm::ivec2{x, y}, glm::ivec2{0}, whole.size - 1);
            for (int channel = 0; channel < 4; ++channel) {
                part.rgba[static_cast<std::size_t>(((y * size.x) + x) * 4 + channel)] =
                    whole.rgba[static_cast<std::size_t>(((from.y * whole.size.x) + from.x) * 4 + channel)];
            }
        }
    }
    return part;
}

/// The user's figure as a nation of the nations cup, Brazil unless another is given, with the club item and field
/// position given, as drawn.
Pixels brazilWearing(int club, int position, int nation = brazil) {
    Journey game;
    game.returning();
    game.set("Objects", 12);
    game.set("Nationaldress", nation);
    game.set("CpuNationaldress", 2);
    game.set("Team", club);
    game.set("Position", position);
    game.load("GameFWJANAN");
    // Past the line-ups, which stand over the figure at kick-off, with the ball held high over the middle.
    for (int i = 0; i < 10; ++i) {
        game.place("Ball", {0, 9, 0});
        game.wait(0.5F);
    }
    // The chest's number follows a chosen position; it is the shirt's own, not a mark over the kit.
    if (Object* number = game.find("Player").findDescendant("torso")->findDescendant("number")) {
        number->hide();
    }
    const std::optional<Vec2> middle = game.screenPoint(game.find("Player"));
    return around(game.drawn(), middle.value_or(Vec2{0}));
}

/// The pixels that plainly differ between two drawings of one moment.
int changed(const Pixels& a, const Pixels& b) {
    return static_cast<int>(plainDifference(a, b) * static_cast<float>(a.size.x * a.size.y));
}

TEST(WornClubLook, MarksThePositionWithoutCoveringItOrTheKitOfTheTeamPlayed) {
    const Pixels bare = brazilWearing(0, 0);
    const Pixels position = brazilWearing(0, 6);
    const Pixels club = brazilWearing(1, 6);
    const int positionPieces = changed(bare, position);
    const int clubMarks = changed(position, club);
    ASSERT_GT(positionPieces, 0) << "the position's patch and boot pieces are drawn";
    // The club reads as its crest over the badge, more than a thin ring in its colours would.
    EXPECT_GT(clubMarks * 2, positionPieces)
        << "the club covers " << clubMarks << " pixels, the position " << positionPieces;
    // The club's crest lies over the position's badge and its stripe along the boots' pieces; a panel over the chest
    // would change more than all of the position's pieces.
    EXPECT_LT(clubMarks, positionPieces) << "the club covers " << clubMarks << " pixels, the position "
                                         << positionPieces;
    // The kit is what changes when another nation is played; the marks together cover well under half of it, where a
    // panel over the chest would cover most of it.
    const int kit = changed(bare, brazilWearing(0, 0, brazil + 1));
    EXPECT_LT((positionPieces + clubMarks) * 2, kit)
        << "the marks cover " << positionPieces + clubMarks << " pixels of a kit of " << kit;
}

/// The score box's colour as drawn: its material's, over a white mesh.
Color boxColour(Journey& game, std::string_view box) {
    return game.find("Scoreboard").findDescendant(box)->find<Renderer>()->material()->color;
}

std::string shirtKey(Journey& game, std::string_view side) {
    return game.find(side).findDescendant("torso")->find<Renderer>()->material()->texture.key();
}

std::string crestKey(Journey& game, std::string_view badge) {
    const Object* flag = game.find(badge).findDescendant("flag");
    return flag && flag->active() ? flag->find<Renderer>()->material()->texture.key() : std::string{};
}

TEST(WornClubLook, EachScoreBoxWearsTheShirtOfItsSideAndEachSideIsNamedWithItsCrestBesideIt) {
    // No club (the game's own red against blue), a blue club, and a red club that makes the computer change kit.
    for (const int club : {0, 2, 1}) {
        Journey game;
        game.returning();
        game.store().setString("user_name", "سارا");
        game.set("Team", club);
        game.load("Menu");
        game.press("menu.quick");
        game.press("Button-Start");
        game.wait(1);
        const Color player = boxColour(game, "PlayerBox");
        const Color cpu = boxColour(game, "CpuBox");
        EXPECT_EQ(shirtKey(game, "Player").substr(0, 11), "kit/" + art::paint::hex(player)) << club;
        EXPECT_EQ(shirtKey(game, "Cpu").substr(0, 11), "kit/" + art::paint::hex(cpu)) << club;
        EXPECT_FALSE(player == cpu) << club;
        // The worn club, or else the user, is named on his side, and the opponent on the other; with or without a
        // club, each crest is in the shirt of its side.
        EXPECT_TRUE(game.shows(club > 0 ? DomesticClubNames.at(club)->label : "سارا")) << club;
        EXPECT_TRUE(game.shows("حریف")) << club;
        EXPECT_NE(crestKey(game, "PlayerBadge").find("/" + art::paint::hex(player) + "/"), std::string::npos) << club;
        EXPECT_NE(crestKey(game, "CpuBadge").find("/" + art::paint::hex(cpu) + "/"), std::string::npos) << club;
    }
}

} // namespace
} // namespace chaman
