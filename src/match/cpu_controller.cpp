#include "match/cpu_controller.h"

#include "match/game_controller_state.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float smallestOffset = 0.1F;
} // namespace

CpuLevel levelOf(cpuLevels level) {
    const auto row = static_cast<std::size_t>(level);
    return row < cpuLevelTable.size() ? cpuLevelTable[row] : CpuLevel{};
}

void CpuController::onCreate() {
    prepare();
    ball_ = scene().findByTag("Ball");
    player_ = scene().findByTag("PlayerHead");
    run(resetPosition());
    level_ = levelOf(cpuLevel);
    showFace(false);
}

void CpuController::onStart() {
    if (!ball_) {
        ball_ = scene().findByTag("Ball");
    }
}

const StatusImage* CpuController::avatar() const {
    const auto index = static_cast<std::size_t>(selectedCpuAvatar);
    return selectedCpuAvatar >= 0 && index < availableAvatars.size() ? &availableAvatars[index] : nullptr;
}

Sequence CpuController::resetPosition() {
    canMove_ = false;
    placeAtStart();
    // At creation this runs before the level is taken, so the kick-off offset comes from an accuracy of 0.
    adjustingPosition_ = random().real(smallestOffset, level_.accuracy);
    co_await seconds(freezeSeconds);
    canMove_ = true;
    setAnim("Idle", true);
    setAnim("ForwardRun", false);
}

void CpuController::onStep() {
    if (!canMove_ || !game().state<GameControllerState>().inPlay() || !ball_) {
        return;
    }
    play(ball_->position().x);
}

void CpuController::play(float bx) {
    if (bx < cpuFieldLimits.x) {
        if (canTurnHead) {
            player_look::tiltHead(myHead, 0);
        }
        if (canTurnShoe) {
            player_look::turnShoe(myShoe, 0);
        }
        return;
    }
    if (bx >= cpuFieldLimits.y || bx == cpuFieldLimits.x) {
        return;
    }
    const Vec3 at = object().position();
    const float wanted = smoothStep(at.x, bx + adjustingPosition_, clock().step() * level_.moveSpeed);
    const float longest = topSpeed > 0 ? topSpeed * clock().step() : std::abs(wanted - at.x);
    const float newX = stopAtPlayer(at, glm::clamp(wanted, at.x - longest, at.x + longest));
    object().setPosition({newX, at.y, at.z});
    setAnim("Idle", false);
    setAnim("ForwardRun", true);

    const Vec3 ball = ball_->position();
    const Vec3 kickFrom = target ? target->position() : object().position();
    if (glm::distance(ball, kickFrom) <= kickReach) {
        setAnim("Shoot", true);
        setAnim("Idle", false);
        setAnim("ForwardRun", false);
    } else {
        setAnim("Shoot", false);
        setAnim("ForwardRun", true);
    }
    face(newX <= bx ? -1 : 1);

    if (glm::distance(object().position(), ball) < level_.minJumpDistance && canJump_) {
        canJump_ = false;
        const int spread = random().integer(0, jumpSpread);
        body().push({0, level_.jumpSpeed - static_cast<float>(spread), 0}, Push::impulse);
    }
}

float CpuController::stopAtPlayer(const Vec3& at, float newX) const {
    const Object* other = player_.get();
    if (other == nullptr || keepApart <= 0 || std::abs(other->position().y - at.y) >= clearance) {
        return newX;
    }
    // Never closer than touching; if they already overlap, it does not close in further.
    const float them = other->position().x;
    return at.x >= them ? std::max(newX, std::min(at.x, them + keepApart))
                        : std::min(newX, std::max(at.x, them - keepApart));
}

void CpuController::face(float direction) {
    if (canTurnHead) {
        player_look::tiltHead(myHead, direction * headTilt);
    }
    if (canTurnShoe) {
        player_look::turnShoe(myShoe, -direction * maxShoeTurn);
    }
}

void CpuController::onContact(const Contact& contact) {
    pushAway(contact, contactPush);
    if (contact.other.object().hasTag("jump") && preventDoubleJump_) {
        run(rearmJump(level_.jumpDelay));
    }
}

Sequence CpuController::rearmJump(float delay) {
    preventDoubleJump_ = false;
    co_await seconds(delay);
    canJump_ = true;
    preventDoubleJump_ = true;
}

} // namespace chaman
