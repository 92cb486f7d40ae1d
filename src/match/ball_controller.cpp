#include "match/ball_controller.h"

#include "match/cpu_controller.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/sfx.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "shared/show.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman {

namespace {

constexpr Vec3 hitEffectOffset{0, -0.4F, -1};
constexpr Vec3 facingCamera{0, 180, 0};
constexpr float ballRadius = 0.5F;
/// How deep the ball may sink into the turf before it is lifted out: a player who walks or lands on it presses it in,
/// and a ball left there jitters under his boots until it slips out at speed.
constexpr float squeeze = 0.1F;
/// Slower than this on the stud, the ball lies on it.
constexpr float restingOnStud = 0.3F;
/// The ceiling only ever gets a glancing ball.
constexpr float ceilingSqueeze = 2 * ballRadius;

/// The tagged object that a collider stands for: its own, or its body's.
Object& standsFor(Collider& collider) {
    Object& own = collider.object();
    if (own.tag().empty()) {
        if (Body* body = collider.body()) {
            return body->object();
        }
    }
    return own;
}

} // namespace

void BallController::onCreate() {
    player_ = scene().findByTag("PlayerHead");
    cpu_ = scene().findByTag("CpuHead");
    gc_ = scene().findByTag("GameController");
}

void BallController::onStart() {
    object().setPosition(ballStartingPosition[0]);
}

Body& BallController::body() const {
    return object().get<Body>();
}

void BallController::onStep() {
    const Vec3 at = object().position();
    if (at.x <= -limitX) {
        body().push({limitPush, 0, 0}, Push::impulse);
    }
    if (at.x >= limitX) {
        body().push({-limitPush, 0, 0}, Push::impulse);
    }
    keepOnPitch();
    if (Object* shadow = ballShadow.get()) {
        shadow->setPosition({object().position().x, groundY, 0});
        shadow->setLocalScale(shadowScale);
    }
    if (Object* debug = ballSpeedDebug.get()) {
        if (Text* text = debug->findBelow<Text>()) {
            text->setText(fmt::format("Speed: {}", glm::length(body().velocity())));
        }
    }
}

void BallController::keepOnPitch() {
    // A ball squeezed into the turf or out past a goal would lie beyond both players' reach: bring it back
    // into play just inside, as if it had bounced. Nothing outside the pitch plays fair.
    const Vec3 at = object().position();
    Vec3 back = at;
    if (at.x < -outerX || at.x > outerX) {
        back.x = glm::clamp(at.x, -outerX + ballRadius, outerX - ballRadius);
    }
    if (at.y < groundY + ballRadius - squeeze) {
        back.y = groundY + ballRadius;
    } else if (at.y > ceilingY - ballRadius + ceilingSqueeze) {
        back.y = ceilingY - ballRadius;
    }
    if (back != at) {
        object().setPosition(back);
        Vec3 velocity = body().velocity();
        for (int axis = 0; axis < 2; ++axis) {
            if (back[axis] != at[axis]) {
                velocity[axis] = back[axis] > at[axis] ? std::abs(velocity[axis]) : -std::abs(velocity[axis]);
            }
        }
        body().setVelocity(velocity);
    }
}

void BallController::onContact(const Contact& contact) {
    Object& other = standsFor(contact.other);
    if (other.hasTag("Field")) {
        playSfx(object(), ballHitGround);
        spawnHitEffect();
        applyGoalRule();
    } else if (other.hasTag("MiddlePole")) {
        playSfx(object(), ballHitMiddlePole);
        body().push({random().real(-1, 1), 0, 0}, Push::impulse);
    } else if (other.hasTag("PlayerHead") || other.hasTag("CpuHead")) {
        if (!ballHitHead.empty()) {
            playSfx(object(), random().pick(ballHitHead));
        }
        if (auto* human = other.find<PlayerController>()) {
            run(human->changeFaceStatus());
        } else if (auto* computer = other.find<CpuController>()) {
            run(computer->changeFaceStatus());
        }
        spawnHitEffect();
    }
}

void BallController::onContactStay(const Contact& contact) {
    // A ball that comes to rest on the stud is nudged off it: it has no flat top to lie on.
    if (standsFor(contact.other).hasTag("MiddlePole") && glm::length(body().velocity()) < restingOnStud) {
        body().push({random().real(-1, 1), 0, 0}, Push::impulse);
    }
}

void BallController::spawnHitEffect() {
    if (!hitEffect) {
        return;
    }
    Object& effect = hitEffect(scene().root());
    effect.setPosition(object().position() + hitEffectOffset);
    effect.setLocalEuler(facingCamera);
    effect.setName("hitGfx");
}

void BallController::applyGoalRule() {
    if (game().state<GameControllerState>().gameIsFinished) {
        return;
    }
    auto& controller = gc_->get<GameController>();
    const float x = object().position().x;
    if (x < 0) {
        run(resetBallPosition(0));
        run(controller.manageGoalEvent(0));
        setShown(tr1, true);
    } else if (x > 0) {
        run(resetBallPosition(1));
        run(controller.manageGoalEvent(1));
        setShown(tr1, true);
        setShown(tr2, false);
    }
    player_->get<PlayerController>().resetPosition();
    run(cpu_->get<CpuController>().resetPosition());
}

Sequence BallController::resetBallPosition(int _posIndex) {
    object().setPosition(ballStartingPosition[_posIndex == 1 ? 1 : 0]);
    body().sleep();
    body().setKinematic(true);
    co_return;
}

} // namespace chaman
