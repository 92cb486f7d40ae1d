/*
 * Checks the game's people from three sides: face pictures, poses as joint angles over time, and
 * whole figures built under a holder object. Poses are asked for directly by time and need no
 * scene, whereas the figure tests build in a TestGame, where frames must run before the animator
 * moves a limb. The test of detail builds one look twice and compares the meshes by corners and
 * bounds, and the faces texel by texel.
 */
#include "art/face.h"
#include "art/figure.h"
#include "art/figure_pose.h"
#include "platform/graphics/raster.h"
#include "platform/physics/hinge.h"
#include "support/test_game.h"

#include <algorithm>
#include <set>

namespace chaman::art {
namespace {

TEST(Faces, EveryAvatarAndEveryStateIsADistinctPicture) {
    std::set<std::string> keys;
    std::size_t pictures = 0;
    // Both lists feed one set, so an avatar and an opponent may not share a picture either.
    for (const auto faces : {avatarFaces(), opponentFaces()}) {
        for (const FaceLook& face : faces) {
            for (FaceState state : {FaceState::normal, FaceState::wince, FaceState::happy}) {
                const Picture picture = facePicture(face, state);
                EXPECT_NE(picture.read().find("<svg"), std::string::npos);
                keys.insert(picture.key());
                ++pictures;
            }
        }
    }
    EXPECT_GE(avatarFaces().size(), 6U);
    // The set drops duplicates, so two equal keys would leave it one short of the count.
    EXPECT_EQ(keys.size(), pictures);
}

TEST(FigurePose, AKickWindsUpBehindThenFollowsThroughAndHolds) {
    float windUp = 0;
    // Samples about twenty moments in the first half of the kick and keeps the lowest angle, so
    // the wind-up may peak at any of them.
    for (float t = 0; t < kickSeconds / 2; t += kickSeconds / 40) {
        windUp = std::min(windUp, figurePose(PoseKind::kick, t).legRight);
    }
    const float through = figurePose(PoseKind::kick, kickSeconds).legRight;
    // Negative angles lie behind and positive ones in front, so the leg sweeps through more than
    // 90 between these two checks.
    EXPECT_LT(windUp, -30);
    EXPECT_GT(through, 60);
    // Exact equality, because a time past the end must give the last pose again and not carry the
    // swing further.
    EXPECT_EQ(figurePose(PoseKind::kick, kickSeconds * 3).legRight, through);
    // A run swings the legs against each other; a cheer lifts both arms.
    const JointAngles stride = figurePose(PoseKind::run, 0.1F);
    // The product is negative only while the legs have opposite signs; a moment when either passes
    // through zero would fail.
    EXPECT_LT(stride.legLeft * stride.legRight, 0);
    const JointAngles joy = figurePose(PoseKind::cheer, 0.3F);
    // Takes the lower arm, so lifting just one does not pass.
    EXPECT_GT(std::min(joy.armLeft, joy.armRight), 120);
}

TEST(Figure, TheRulesFindAHingedHeadAShoeAtRestAndTheAnimatorPosesTheLimbs) {
    TestGame game;
    Object& holder = game.add("player");
    const Figure figure = buildFigure(holder, {});
    EXPECT_NE(figure.head.find<Hinge>(), nullptr);
    // The face that the figure hands out must be the very renderer on its head, not another with
    // the same look.
    EXPECT_EQ(figure.head.find<Renderer>(), &figure.face);
    EXPECT_NEAR(eulerAngles(figure.shoe.localRotation()).z, 180, 0.01F);

    Object& leg = *figure.root.findDescendant("legRight");
    // One frame runs first, so the leg is measured from the pose that the animator gives at rest
    // and not from the way it was assembled.
    game.runFrames(1);
    const Quat standing = leg.localRotation();
    figure.animator.setBool("Shoot", true);
    game.wait(kickSeconds);
    // Compares where each rotation sends the up axis, so a mere twist of the leg about its own
    // length would not count.
    EXPECT_GT(angleBetween(standing * axis::up, leg.localRotation() * axis::up), 30);
}

TEST(Figure, TheLowDetailCutKeepsEveryPartsSizeWithFewerCorners) {
    const FigureLook look{.build = Build::athletic,
                          .face = {.skin = skin::brown, .hairColor = Color::hex(0x14100C), .hair = curls}};
    const FigureMeshes full = figureMeshes(look);
    const FigureMeshes low = figureMeshes(look, Detail::low);
    // Pointers to members let one loop fetch the same part from both sets. A new part is covered
    // only once it is listed here.
    const std::array parts{std::pair{"torso", &FigureMeshes::torso}, std::pair{"arm", &FigureMeshes::arm},
                           std::pair{"leg", &FigureMeshes::leg},     std::pair{"boot", &FigureMeshes::boot},
                           std::pair{"head", &FigureMeshes::head},   std::pair{"nose", &FigureMeshes::nose},
                           std::pair{"hair", &FigureMeshes::hair}};
    for (const auto& [name, part] : parts) {
        const Mesh& fine = *(full.*part);
        const Mesh& coarse = *(low.*part);
        EXPECT_LT(coarse.geometry().vertices.size(), fine.geometry().vertices.size()) << name;
        // Fewer sides cut a little off the round, never more than a fifth of its size.
        const Vec3 fineSize = fine.bounds().size();
        const Vec3 coarseSize = coarse.bounds().size();
        for (int axis = 0; axis < 3; ++axis) {
            // The tolerance is relative and works both ways: a part 0.5 wide may come out between
            // 0.4 and 0.6.
            EXPECT_NEAR(coarseSize[axis], fineSize[axis], fineSize[axis] * 0.2F) << name << " along " << axis;
        }
    }

    // The same face at half the texels each way, as a picture of its own.
    TestGame game;
    const Figure near = buildFigure(game.add("near"), look, full);
    const Figure far = buildFigure(game.add("far"), look, low);
    const Picture& fine = near.face.material()->texture;
    const Picture& coarse = far.face.material()->texture;
    EXPECT_NE(fine.key(), coarse.key());
    const Pixels finePixels = rasterise(fine.read());
    const Pixels coarsePixels = rasterise(coarse.read());
    // Both sizes are asserted because the loops below index by them: 256 by 128 texels against 512
    // by 256.
    ASSERT_EQ(finePixels.size, (glm::ivec2{512, 256}));
    ASSERT_EQ(coarsePixels.size, finePixels.size / 2);
    // The small one is the large one shrunk: every texel against the mean of the four it stands for.
    double difference = 0;
    for (int y = 0; y < coarsePixels.size.y; ++y) {
        for (int x = 0; x < coarsePixels.size.x; ++x) {
            // Red, green and blue only; alpha is left out.
            for (int channel = 0; channel < 3; ++channel) {
                const auto fineAt = [&](int dx, int dy) {
                    // Texel 3, 1 of the small picture stands for 6, 2 to 7, 3 of the large one, at
                    // the indices 1030, 1031, 1542 and 1543.
                    const auto texel = static_cast<std::size_t>((2 * y + dy) * finePixels.size.x + 2 * x + dx);
                    return static_cast<double>(finePixels.rgba[texel * 4 + channel]);
                };
                const double shrunk = (fineAt(0, 0) + fineAt(1, 0) + fineAt(0, 1) + fineAt(1, 1)) / 4;
                const auto texel = static_cast<std::size_t>(y * coarsePixels.size.x + x);
                difference += std::abs(coarsePixels.rgba[texel * 4 + channel] - shrunk);
            }
        }
    }
    // The mean over all channels of all texels, so a few edges may differ more as long as the
    // whole stays within one step of colour.
    EXPECT_LT(difference / (3.0 * coarsePixels.size.x * coarsePixels.size.y), 1.0);
}

} // namespace
} // namespace chaman::art
