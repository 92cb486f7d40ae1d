#include "match/game_controller.h"

#include "match/sfx.h"
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "shared/show.h"

#include <cmath>

namespace chaman {

namespace {

constexpr Vec3 counterPosition{0, 1.8F, -1};
constexpr Vec3 bannerFrom{15, 2, -1};
constexpr float bannerRest = 0;
constexpr float bannerTo = -15;
constexpr Vec3 facingCamera{0, 180, 0};
constexpr Vec3 restartLift{0, 1, 0};

void writeNumber(const Ref<Object>& hud, long long number) {
    if (Object* object = hud.get()) {
        if (Text* text = object->findBelow<Text>()) {
            text->setNumber(number);
        }
    }
}

Ref<Animator> animatorOf(const Ref<Object>& child) {
    return child ? Ref<Animator>(child->findBelow<Animator>()) : Ref<Animator>{};
}

} // namespace

void GameController::onCreate() {
    GameControllerState& match = state();
    match.gameIsFinished = false;
    gameFinishFlag_ = false;
    match.playerGoals = 0;
    match.cpuGoals = 0;
    match.isGoalTransition = false;
    run(kickOff());
    setShown(GameFinishPlane, false);
}

void GameController::onStart() {
    anim1_ = animatorOf(child1);
    anim2_ = animatorOf(child2);
    anim3_ = animatorOf(child3);
}

GameControllerState& GameController::state() const {
    return game().state<GameControllerState>();
}

Body& GameController::ballBody() const {
    return ball->get<Body>();
}

Sequence GameController::kickOff() {
    if (!isFirstRun_) {
        co_return;
    }
    ballBody().setGravity(false);
    ballBody().setKinematic(true);
    if (counter) {
        Object& sign = counter(scene().root());
        sign.setPosition(counterPosition);
        sign.setLocalEuler(facingCamera);
        sign.setName("Starting-Time-Counter");
    }
    co_await seconds(state().startDelay);
    isFirstRun_ = false;
    playSfx(object(), startWistle);
    co_await seconds(audio().length(startWistle));
    ballBody().setGravity(true);
    ballBody().setKinematic(false);
}

void GameController::onUpdate() {
    GameControllerState& match = state();
    remainingTime_ = static_cast<int>(static_cast<double>(match.gameTime) - clock().sinceLoad());
    if (remainingTime_ < 1) {
        match.gameIsFinished = true;
        remainingTime_ = 0;
    }
    writeNumber(hudGameTime, remainingTime_);
    if (!match.gameIsFinished) {
        showScore();
    }
    if (match.gameIsFinished && !gameFinishFlag_) {
        finish();
    }
}

/// The whistle ends play: the ball stays where it was, meets nobody and goes in no net behind the result panel.
void GameController::stopBall() {
    if (!ball) {
        return;
    }
    ballBody().sleep();
    ballBody().setKinematic(true);
    if (auto* collider = ball->findBelow<Collider>()) {
        collider->setEnabled(false);
    }
}

void GameController::showScore() {
    writeNumber(hudCpuGoals, state().cpuGoals);
    writeNumber(hudPlayerGoals, state().playerGoals);
}

void GameController::finish() {
    gameFinishFlag_ = true;
    playSfx(object(), endWistle);
    stopBall();
    // A goal in the very last step would otherwise decide the match unseen.
    showScore();

    const GameControllerState& match = state();
    const Result result = match.playerGoals > match.cpuGoals   ? playerWins
                          : match.cpuGoals > match.playerGoals ? cpuWins
                                                               : draw;
    static constexpr const char* verdicts[] = {"Player Wins", "CPU Wins", "Draw!"};
    log().write(verdicts[result]);

    const Ref<Animator>& panel = result == playerWins ? anim1_ : result == cpuWins ? anim2_ : anim3_;
    if (Animator* animator = panel.get()) {
        animator->setBool("Idle", false);
        animator->setBool("Run", true);
        animator->setBool("Back", false);
    }
    setShown(block, false);
    setShown(block2, true);
    if (gameFinishStatusImage && static_cast<std::size_t>(result) < statusImages.size()) {
        if (Renderer* renderer = gameFinishStatusImage->findBelow<Renderer>()) {
            renderer->ownMaterial().texture = statusImages[static_cast<std::size_t>(result)];
        }
    }
    setShown(GameFinishPlane, true);
    run(keysToThePanel());
}

Sequence GameController::keysToThePanel() {
    // The arrows played the match; once the panel has slid in they may walk its buttons. Not at once: Space is the
    // jump, and a player who jumps at the final whistle would press the panel away before he read it.
    co_await seconds(panelKeysAfter);
    scene().canvas().setKeysNavigate(true);
}

Sequence GameController::manageGoalEvent(int _side) {
    GameControllerState& match = state();
    match.isGoalTransition = true;
    if (_side != 0) {
        ++match.playerGoals;
        if (!goalLanded.empty()) {
            playSfx(object(), random().pick(goalLanded));
        }
    } else {
        ++match.cpuGoals;
        if (!goalReceived.empty()) {
            playSfx(object(), random().pick(goalReceived));
        }
    }

    Ref<Object> banner;
    if (_side == 1 && goalPlane) {
        Object& made = goalPlane(scene().root());
        made.setPosition(bannerFrom);
        made.setLocalEuler(facingCamera);
        banner = made;
        for (float t = 0; t < 1;) {
            t += clock().delta() * bannerSpeed;
            if (banner) {
                banner->setPosition({smoothStep(bannerFrom.x, bannerRest, t), bannerFrom.y, bannerFrom.z});
            }
            co_await nextFrame();
        }
        co_await seconds(bannerHold);
        for (float t = 0; t < 1;) {
            t += clock().delta() * bannerSpeed;
            if (banner) {
                banner->setPosition({smoothStep(bannerRest, bannerTo, t), bannerFrom.y, bannerFrom.z});
            }
            co_await nextFrame();
        }
    }
    co_await seconds(restartPause);

    if (banner) {
        banner->destroy();
    }
    state().isGoalTransition = false;
    if (state().gameIsFinished) {
        co_return;
    }
    // The ball comes into play with the whistle, not after it: both players are free to run as soon as the
    // celebration is over, so a ball that still hung in the air would only be waited under while the clock ran.
    playSfx(object(), startWistle);
    if (ball) {
        ballBody().setKinematic(false);
        ballBody().push(restartLift, Push::impulse);
    }
}

} // namespace chaman
