#include "match/cpu_controller.h"

#include "match/game_controller_state.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float smallestOffset = 0.1F;
/// Within this of touching the user's player it counts as held up at him.
constexpr float heldSlack = 0.25F;
/// Where it lands beyond him: a little clear of touching.
constexpr float landingRoom = 0.15F;
/// Standing on the turf, not rising or falling.
constexpr float standingStill = 0.5F;
/// Lifting off takes a few steps, in which the turf still touches it; and no leap lasts longer than this.
constexpr float liftOff = 0.1F;
constexpr float longestVault = 2;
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
    endVault();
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
    if (vaulting_) {
        vaultStep();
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
    const float aim = bx + adjustingPosition_;
    const float wanted = smoothStep(at.x, aim, clock().step() * level_.moveSpeed);
    const float longest = topSpeed > 0 ? topSpeed * clock().step() : std::abs(wanted - at.x);
    const float newX = stopAtPlayer(at, glm::clamp(wanted, at.x - longest, at.x + longest));
    object().setPosition({newX, at.y, at.z});
    watchForVault(at, aim);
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

void CpuController::watchForVault(const Vec3& at, float aim) {
    const Object* other = player_.get();
    if (other == nullptr || keepApart <= 0 || clearance <= 0) {
        return;
    }
    const Vec3 them = other->position();
    const float side = glm::sign(them.x - at.x);
    const float landing = them.x + side * (keepApart + landingRoom);
    const bool room = landsWithin <= 0 || std::abs(landing) <= landsWithin;
    const bool beyondHim = (aim - them.x) * side > 0 && room;
    const bool atHim = std::abs(them.x - at.x) < keepApart + heldSlack && std::abs(them.y - at.y) < clearance;
    const bool standing = canJump_ && std::abs(body().velocity().y) < standingStill;
    // Hops at a ball close beyond him count towards the wait; it leaps from the turf.
    heldFor_ = beyondHim && atHim ? heldFor_ + clock().step() : 0;
    if (heldFor_ >= vaultPatience + level_.jumpDelay && standing) {
        vault(*other);
    }
}

void CpuController::vault(const Object& other) {
    heldFor_ = 0;
    vaulting_ = true;
    vaultTime_ = 0;
    canJump_ = false;
    const Vec3 at = object().position();
    vaultSide_ = glm::sign(other.position().x - at.x);
    // The turf's drag would hold the leap down to a hop; in the air nothing slows it.
    dragOnTurf_ = body().settings().drag;
    body().setDrag(0);
    // As high as clears him standing; one who hops meanwhile holds it up until it is over him, or slides it off his
    // head.
    const float fall = -scene().physics().gravity().y;
    body().setVelocity({0, std::sqrt(2 * fall * (clearance + vaultMargin)), 0});
    setAnim("Idle", false);
    setAnim("Shoot", false);
    setAnim("ForwardRun", true);
}

void CpuController::vaultStep() {
    vaultTime_ += clock().step();
    const Vec3 at = object().position();
    float newX = at.x;
    if (const Object* other = player_.get()) {
        const float past = other->position().x + vaultSide_ * (keepApart + landingRoom);
        const float toGo = (past - at.x) * vaultSide_;
        if (toGo > 0) {
            // Until it is over his head it comes no closer than touching, as on the turf.
            newX = stopAtPlayer(at, at.x + vaultSide_ * std::min(toGo, vaultSpeed * clock().step()));
        }
    }
    object().setPosition({newX, at.y, at.z});
    face(-vaultSide_);
    if (vaultTime_ > longestVault) {
        endVault();
    }
}

void CpuController::endVault() {
    if (vaulting_) {
        vaulting_ = false;
        body().setDrag(dragOnTurf_);
    }
    heldFor_ = 0;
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
    if (vaulting_ && vaultTime_ > liftOff && contact.other.object().hasTag("jump")) {
        endVault();
    }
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
