#include "eleven/camera_script.h"

#include "eleven/in_game_state.h"

#include <cmath>

namespace chaman {

void Camera_Script::onLateUpdate() {
    const auto* referee = object().find<InGameState_Script>();
    if (!referee || !target) {
        return;
    }
    const InGameState state = referee->state;
    // The ball that went out over a sideline is followed too, so that the taker is near when he is chosen.
    if (state == InGameState::PLAYING || state == InGameState::PREPARE_TO_KICK_OFF || state == InGameState::THROW_IN ||
        state == InGameState::GOAL_KICK_RUNNING || state == InGameState::GOAL_KICK_KICKING) {
        oldPos = object().position();
        const Vec3 wanted = target->position() + targetOffsetPos;
        object().setPosition(oldPos + (wanted - oldPos) * closing);
        object().lookAt(target->position());
    }
    const bool throwIn = state == InGameState::THROW_IN_CHASING || state == InGameState::THROW_IN_DOING;
    if (throwIn && referee->candidateToThrowIn) {
        // From behind the taker and above him, looking where he throws: him large, and the team-mates before him.
        const Object& taker = *referee->candidateToThrowIn;
        Vec3 ahead = taker.forward();
        ahead.y = 0;
        const Vec3 wanted = taker.position() - ahead * throwInBehind + Vec3{0, throwInAbove, 0};
        oldPos = object().position();
        object().setPosition(oldPos + (wanted - oldPos) * throwInClosing);
        object().lookAt(taker.position() + ahead * throwInLook);
    }
    const bool cornerView = state == InGameState::CORNER_CHASING || state == InGameState::CORNER_DOING;
    if (cornerView && referee->candidateToThrowIn) {
        const Object& taker = *referee->candidateToThrowIn;
        object().setPosition(taker.position() - taker.forward() * cornerBehind + taker.up() * cornerAbove);
        // While the player aims, the view looks where the ball will come down; else at the play.
        const std::optional<Vec3> landing = referee->restartLanding();
        object().lookAt(landing ? *landing : target->position());
    }
}

void Sombra_Script::onLateUpdate() {
    // Only a man who turned moves his shadow: one who stands keeps it where it lies.
    const Quat flat = euler({-90, 0, 0});
    if (1 - std::abs(glm::dot(flat, object().rotation())) > 1e-7F) {
        object().setRotation(flat);
    }
}

} // namespace chaman
