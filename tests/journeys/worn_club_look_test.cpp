#include "platform/graphics/raster.h"
#include "support/journey.h"
#include "support/look_alike.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace chaman {
namespace {

/// The user's figure as Brazil in the nations cup, with the club item and field position given, as drawn.
Pixels brazilWearing(int club, int position) {
    Journey game;
    game.returning();
    game.set("Objects", 12);
    game.set("Nationaldress", 4);
    game.set("CpuNationaldress", 2);
    game.set("Team", club);
    game.set("Position", position);
    game.load("GameFWJANAN");
    game.wait(1);
    const auto file = std::filesystem::temp_directory_path() / fmt::format("worn-club-{}-{}.png", club, position);
    game.shot(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    return rasterise(bytes);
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
    EXPECT_GT(clubMarks, 0) << "the worn club shows";
    // A panel over the chest would change more than the position's patch that it lay over.
    EXPECT_LT(clubMarks * 2, positionPieces)
        << "the club covers " << clubMarks << " pixels, the position " << positionPieces;
}

} // namespace
} // namespace chaman
