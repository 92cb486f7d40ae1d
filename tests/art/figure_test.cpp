#include "art/face.h"
#include "art/figure.h"
#include "art/figure_pose.h"
#include "platform/physics/hinge.h"
#include "support/test_game.h"

#include <set>

namespace chaman::art {
namespace {

TEST(Faces, EveryAvatarAndEveryStateIsADistinctPicture) {
    std::set<std::string> keys;
    std::size_t pictures = 0;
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
    EXPECT_EQ(keys.size(), pictures);
}

TEST(FigurePose, AKickWindsUpBehindThenFollowsThroughAndHolds) {
    const float windUp = figurePose(PoseKind::kick, kickSeconds / 3).legRight;
    const float through = figurePose(PoseKind::kick, kickSeconds).legRight;
    EXPECT_LT(windUp, -30);
    EXPECT_GT(through, 60);
    EXPECT_EQ(figurePose(PoseKind::kick, kickSeconds * 3).legRight, through);
    // A run swings the legs against each other; a cheer lifts both arms.
    const JointAngles stride = figurePose(PoseKind::run, 0.1F);
    EXPECT_LT(stride.legLeft * stride.legRight, 0);
    const JointAngles joy = figurePose(PoseKind::cheer, 0.3F);
    EXPECT_GT(std::min(joy.armLeft, joy.armRight), 120);
}

TEST(Figure, TheRulesFindAHingedHeadAShoeAtRestAndTheAnimatorPosesTheLimbs) {
    TestGame game;
    Object& holder = game.add("player");
    const Figure figure = buildFigure(holder, {});
    EXPECT_NE(figure.head.find<Hinge>(), nullptr);
    EXPECT_EQ(figure.head.find<Renderer>(), &figure.face);
    EXPECT_NEAR(eulerAngles(figure.shoe.localRotation()).z, 180, 0.01F);

    Object& leg = *figure.root.findDescendant("legRight");
    game.runFrames(1);
    const Quat standing = leg.localRotation();
    figure.animator.setBool("Shoot", true);
    game.wait(kickSeconds);
    EXPECT_GT(angleBetween(standing * axis::up, leg.localRotation() * axis::up), 30);
}

} // namespace
} // namespace chaman::art
