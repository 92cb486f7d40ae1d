/*
 * Gives the clip tables of the two kinds of player; a clip that both use, such as running, stands
 * in each table with its own length.
 */
#include "eleven/clips.h"

namespace chaman {
namespace {

constexpr float restLength = 2;
constexpr float strideLength = 0.7F;
constexpr bool loops = true;

} // namespace

std::vector<KnownClip> outfieldClips() {
    using namespace clip;
    return {
        {std::string(rest), restLength, loops},
        {std::string(starting), 0.3F},
        {std::string(startingBall), 0.3F},
        {std::string(running), strideLength, loops},
        {std::string(runningBall), strideLength, loops},
        {std::string(pass), 1.2F},
        {std::string(shoot), 1.0F},
        {std::string(turn), 0.65F},
        {std::string(tackle), 1.6F},
        {std::string(stepBack), 0.75F},
        {std::string(fight), 1.0F},
        {std::string(throwIn), 1.4F},
        {std::string(backwards), 0.8F},
        {std::string(cornerKick), 1.2F},
    };
}

std::vector<KnownClip> keeperClips() {
    using namespace clip;
    return {
        {std::string(keeperRest), restLength, loops},
        {std::string(rest), restLength, loops},
        {std::string(running), strideLength, loops},
        {std::string(keeperTakeLow), 0.6F},
        {std::string(keeperCatch), 0.6F},
        {std::string(keeperThrow), 1.2F},
        {std::string(diveLeftHigh), 1.0F},
        {std::string(diveRightHigh), 1.0F},
        {std::string(diveLeftLow), 1.0F},
        {std::string(diveRightLow), 1.0F},
        {std::string(backwards), 0.8F},
        {std::string(cornerKick), 2.0F},
    };
}

} // namespace chaman
