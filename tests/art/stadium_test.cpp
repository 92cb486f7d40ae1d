/*
 * Checks where the crowd stands: within the bounds of a section asked for directly, and only on
 * the other side of the ground when the home fans get no colours.
 */
#include "art/stadium.h"
#include "support/test_game.h"

namespace chaman::art {
namespace {

/// How far a fan may stand from his seat's line.
constexpr float wobble = 0.25F;

TEST(Stadium, ASectionSeatsItsFansWithinItAndLeftStandsWithoutColoursStayEmpty) {
    struct Section {
        FanSection seats;
        // Heights of the first and last tier's fans. endTier is excluded, so tiers 0 to 2 span two
        // steps of 1.5, from -0.4 to 2.6, and tier 6 begins nine higher at 8.6.
        float lowestY;
        float highestY;
    };
    // The tiers rise 1.5 a step from 0.6 over the pitch.
    for (const Section& each : {Section{{.fromX = -16, .toX = 0, .firstTier = 0, .endTier = 3}, -0.4F, 2.6F},
                                Section{{.fromX = -47, .toX = -16, .firstTier = 6, .endTier = 9}, 8.6F, 11.6F}}) {
        const std::vector<Renderer::Instance> fans = fanSeats(each.seats, 5);
        ASSERT_FALSE(fans.empty());
        for (const Renderer::Instance& fan : fans) {
            // The fourth column of the matrix is the fan's position.
            const Vec3 at{fan.place[3]};
            EXPECT_GE(at.x, each.seats.fromX - wobble);
            EXPECT_LT(at.x, each.seats.toX + wobble);
            EXPECT_GE(at.y, each.lowestY - 0.01F);
            EXPECT_LE(at.y, each.highestY + 0.01F);
        }
    }

    TestGame game;
    const Stadium stadium = buildStadium(game.add("ground"), {.homeFans = {}});
    // Without any fans the loop below would pass unchecked.
    ASSERT_FALSE(stadium.crowd.instances()->empty());
    for (const Renderer::Instance& fan : *stadium.crowd.instances()) {
        EXPECT_GE(fan.place[3].x, -wobble) << "the match seats the home fans itself";
    }
}

} // namespace
} // namespace chaman::art
