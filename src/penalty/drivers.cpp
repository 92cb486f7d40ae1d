/*
 * Runs the turns of the trainer's scenes: free shooting, keeping, watching and a penalty match.
 * The drivers find the ball, keeper, wall and cameras through shared references and skip those
 * that are absent. They react to two events, a finished shot and a newly prepared turn, and put
 * their delays on `RunAfter` tasks tied to their own object, so that a restart or a new turn can
 * cancel them. In each reset the ball is placed first, because the wall and the cameras take their
 * positions from it.
 */
#include "penalty/drivers.h"

#include "penalty/camera_manager.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/goal_keeper_level.h"
#include "penalty/panels.h"
#include "penalty/run_after.h"
#include "penalty/shoot_ai.h"
#include "penalty/slow_motion.h"
#include "penalty/switch_camera.h"
#include "penalty/wall.h"
#include "platform/physics/body.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/text/text.h"
#include "platform/ui/slide_panel.h"
#include "shared/click.h"
#include "shared/scene_names.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman {

namespace {
// Gives the origin when there is no ball.
Vec3 ballPosition(Game& game) {
    const Shoot* ball = Shoot::shared(game).share.get();
    return ball && ball->_ball ? ball->_ball->object().position() : Vec3{0};
}

/// The computer's shot, `after` seconds from now, as a task of `owner` that ends with it.
void shootLater(Component& owner, float after) {
    RunAfter::runAfter(
        owner.object(),
        [&owner] {
            // The ball is looked up when the delay ends, not when the task is made, so one that
            // has gone by then is simply skipped.
            if (ShootAI* ball = ShootAI::sharedAI(owner.game()).shareAI.get()) {
                ball->shoot();
            }
        },
        after);
}

/// What every driver does to start a turn once the ball is placed.
void readyForTurn(Game& game) {
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game).share.get()) {
        fly->reset();
    }
    if (GoalKeeper* keeper = GoalKeeper::shared(game).share.get()) {
        keeper->reset();
    }
    if (GoalDetermine* goal = GoalDetermine::shared(game).share.get()) {
        goal->reset();
    }
}
} // namespace

DemoShoot::Shared& DemoShoot::shared(Game& game) {
    return game.state<Shared>();
}

void DemoShoot::onCreate() {
    shared(game()).share = this;
}

void DemoShoot::onStart() {
    // The lambda captures nothing and takes the component as a parameter: the coroutine outlives
    // the temporary lambda, so captures would dangle after the first wait, while parameters are
    // kept in its frame. The wait lets other components finish their start in this frame before
    // the level is set.
    run([](DemoShoot& self) -> Sequence {
        co_await endOfFrame();
        if (GoalKeeperLevel* levels = GoalKeeperLevel::shared(self.game()).share.get()) {
            levels->setLevel(self.initialGKLevel);
        }
    }(*this));
}

void DemoShoot::setIsWallKick(bool value) {
    // Remembered even without a wall, since `Reset()` applies it again on every turn.
    _isWallKick = value;
    if (Wall* wall = Wall::shared(game()).share.get()) {
        wall->setIsWall(value);
        if (value) {
            wall->setWall(ballPosition(game()));
        }
    }
}

void DemoShoot::Reset(bool shouldRandomNewPos) {
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        if (shouldRandomNewPos) {
            ball->reset();
        } else {
            // Passing the ball its own coordinates repeats the turn from the same spot.
            ball->reset(ball->BallPositionX(), ball->BallPositionZ());
        }
    }
    if (SlowMotion* slow = SlowMotion::shared(game()).share.get()) {
        slow->reset();
    }
    readyForTurn(game());
    if (Wall* wall = Wall::shared(game()).share.get()) {
        wall->setIsWall(_isWallKick);
        if (_isWallKick) {
            // The ball may have moved above, so the wall is set up again from its new position.
            wall->setWall(ballPosition(game()));
        }
    }
    if (CameraManager* cameras = CameraManager::shared(game()).share.get()) {
        // Comes after the ball's reset, whose position it reads to stand behind it.
        cameras->reset();
    }
}

void AutoResetAfterShootFinish::onStart() {
    RandomNewPos = true;
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { OnShootFinished(isGoal, area); });
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] { OnNewTurn(); });
}

void AutoResetAfterShootFinish::OnShootFinished(bool /*isGoal*/, Area /*area*/) {
    // The delay leaves the result in view before the next turn.
    RunAfter::runAfter(
        object(),
        [this] {
            if (DemoShoot* demo = DemoShoot::shared(game()).share.get()) {
                demo->Reset(RandomNewPos);
            }
        },
        resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
    // A turn prepared in the meantime makes the waiting reset pointless; left in place, it would
    // cut the new turn short.
    RunAfter::removeTasks(object());
}

void DemoShootAI::onCreate() {
    _autoShoot = forceShootByAI;
    // Subscribed on creation, not at the start, so that a turn prepared while the scene is
    // starting is heard too.
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] { OnNewTurn(); });
}

void DemoShootAI::onStart() {
    run([](DemoShootAI& self) -> Sequence {
        co_await endOfFrame();
        Game& game = self.game();
        if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game).share.get()) {
            // For watching, the computer has both sides: the keeper moves by itself, the ball does
            // not wait for the user, and the view is not the keeper's.
            fly->setIsAIControl(true);
        }
        if (ShootAI* ball = ShootAI::sharedAI(game).shareAI.get()) {
            ball->willBeShootByUser = false;
        }
        if (SwitchCamera* view = SwitchCamera::shared(game).share.get()) {
            view->OnToggle_BeGoalKeeper(false);
        }
    }(*this));
}

void DemoShootAI::OnNewTurn() {
    // Drops a kick still waiting from the turn before, so that two turns in quick succession lead
    // to one shot.
    RunAfter::removeTasks(object());
    if (_autoShoot) {
        shootLater(*this, shootAfter);
    }
}

void DemoGoalKeeper::onCreate() {
    _autoShoot = forceGKAtInit;
    Shoot::shared(game()).EventDidPrepareNewTurn.subscribe(*this, [this] { OnNewTurn(); });
}

void DemoGoalKeeper::onStart() {
    run([](DemoGoalKeeper& self) -> Sequence {
        co_await endOfFrame();
        Game& game = self.game();
        if (GKHorizontalFlyDebug* panel = GKHorizontalFlyDebug::shared(game).share.get()) {
            // The debug panel, when there is one, takes the switch in place of the keeper. The
            // direct call needs the opposite value, because it asks whether the computer controls
            // the keeper and not whether the user does.
            panel->OnToggle_BeGoalKeeper(self.forceGKAtInit);
        } else if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game).share.get()) {
            fly->setIsAIControl(!self.forceGKAtInit);
        }
        if (SwitchCamera* view = SwitchCamera::shared(game).share.get()) {
            view->OnToggle_BeGoalKeeper(self.forceGKAtInit);
        }
    }(*this));
}

void DemoGoalKeeper::OnNewTurn() {
    if (_autoShoot) {
        shootWhenFree(shootAfter);
    }
}

void DemoGoalKeeper::shootWhenFree(float after) {
    // The task plans itself anew until the kick is free: while the card is shown it looks again
    // every `holdStep`, and after the card folds it waits `warnAfterHold` once. A card opened
    // during that last wait starts the holding over.
    RunAfter::runAfter(
        object(),
        [this] {
            // The card open, the kick waits a little longer, so that it never flies behind it, and once the card
            // folds it gives its whole warning again.
            if (holdWhileShown && holdWhileShown->shown()) {
                held_ = true;
                shootWhenFree(holdStep);
            } else if (held_) {
                // Cleared before the last wait; otherwise the next check would find it still set
                // and the kick would never come.
                held_ = false;
                shootWhenFree(warnAfterHold);
            } else if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
                ball->shoot();
            }
        },
        after);
}

void SimpleMatchLogic::onStart() {
    const auto animatorOf = [](const Ref<Object>& child) {
        return child ? Ref<ui::SlidePanel>(child->find<ui::SlidePanel>()) : Ref<ui::SlidePanel>{};
    };
    // The panels must be found before the restart below, which closes those left open.
    anim1 = animatorOf(s.child1);
    anim2 = animatorOf(s.child2);
    anim3 = animatorOf(s.child3);
    _curveLevel = _curveLevels[0];
    _difficultyShootLevel = _difficultyShootLevels[0];
    GoalDetermine::shared(game()).EventFinishShoot.subscribe(
        *this, [this](bool isGoal, Area area) { EventShootFinish(isGoal, area); });
    if (GoalKeeperLevel* levels = GoalKeeperLevel::shared(game()).share.get()) {
        levels->setLevel(0);
    }
    // Replaces the first-level values set above: 0.5 on the scale of 0 to 3 is 1.5, cut to level
    // 1.
    OnChange_ShootAILevel(0.5F);
    OnClick_RestartGame();
}

void SimpleMatchLogic::setCountGoalMe(int goals) {
    // The score and its text change together here, so a count written elsewhere would leave the
    // board behind.
    _countGoalMe = goals;
    if (s.textCountGoalMe) {
        s.textCountGoalMe->setNumber(goals);
    }
}

void SimpleMatchLogic::setCountGoalAi(int goals) {
    _countGoalAI = goals;
    if (s.textCountGoalAI) {
        s.textCountGoalAI->setNumber(goals);
    }
}

void SimpleMatchLogic::OnChange_ShootAILevel(float val) {
    // `val` runs from 0 to 1, and the result indexes both level tables directly. The cast drops
    // the fraction, so 0.99 gives level 2 and only a full 1 gives level 3.
    level = static_cast<int>(lerp(0.0F, 3.0F, val));
    // The level and the top of its scale.
    if (s.textLevelShootAI) {
        s.textLevelShootAI->setText(fmt::format("{} از {}", level, _curveLevels.size() - 1));
    }
    _curveLevel = _curveLevels[static_cast<std::size_t>(level)];
    _difficultyShootLevel = _difficultyShootLevels[static_cast<std::size_t>(level)];
}

void SimpleMatchLogic::OnClick_RestartGame() {
    _count = 0;
    setCountGoalMe(0);
    setCountGoalAi(0);
    if (s.panelResult) {
        s.panelResult->hide();
    }
    // A result left open from the last match would stand over the new one.
    for (const Ref<ui::SlidePanel>& result : {anim1, anim2, anim3}) {
        if (result) {
            result->close();
        }
    }
    // A next turn or a kick still waiting from the old match would otherwise break into the new
    // one.
    RunAfter::removeTasks(object());
    NextTurn();
}

void SimpleMatchLogic::NextTurn() {
    // `_count` counts shots, two to a round: 0 and 1 are round 0, 2 and 3 round 1. With a
    // `maxTurn` of 5 the match ends when `_count` reaches 10.
    const int round = _count / 2;
    if (round >= s.maxTurn) {
        Finalize();
        return;
    }
    if (s.textCountTurn) {
        s.textCountTurn->setNumber(round + 1);
    }
    Reset();
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    SwitchCamera* view = SwitchCamera::shared(game()).share.get();
    // The user takes the even shots and the computer the odd ones; the keeper's control and the
    // view follow from this.
    const bool userShoots = _count % 2 == 0;
    if (fly) {
        fly->setIsAIControl(userShoots);
    }
    if (view) {
        view->setIsFront(userShoots);
    }
    // True only while the computer's kick is pending, which is what `warnAgain()` needs to know.
    kickWaits_ = !userShoots;
    if (!userShoots) {
        RunAfter::runAfter(
            object(), [this] { DoShootAI(); }, pause);
    }
}

void SimpleMatchLogic::warnAgain() {
    // Once the kick is taken, the waiting task may be the one that starts the next turn. Removing
    // that would stop the match, so the call does nothing then.
    if (!kickWaits_) {
        return;
    }
    // The pending kick goes before the new one is planned, or the computer would shoot twice.
    RunAfter::removeTasks(object());
    RunAfter::runAfter(
        object(), [this] { DoShootAI(); }, warnAfterHold);
}

void SimpleMatchLogic::Reset() {
    const int round = _count / 2;
    if (Shoot* ball = Shoot::shared(game()).share.get()) {
        // The computer shoots from the spot the user has just used, so both sides of a round face
        // the same distance and angle; an even count starts a round with a fresh placing.
        if (_count % 2 == 1) {
            ball->reset(ball->BallPositionX(), ball->BallPositionZ());
        } else {
            ball->reset();
        }
    }
    if (Wall* wall = Wall::shared(game()).share.get()) {
        // The wall stands in every second round, beginning with the second: shots 2 and 3, then 6
        // and 7.
        wall->setIsWall(round % 2 == 1);
        if (wall->IsWall()) {
            wall->setWall(ballPosition(game()));
        }
    }
    readyForTurn(game());
    if (CameraManager* cameras = CameraManager::shared(game()).share.get()) {
        cameras->reset();
    }
    if (SlowMotion* slow = SlowMotion::shared(game()).share.get()) {
        slow->reset();
    }
}

void SimpleMatchLogic::DoShootAI() {
    // Cleared before the shot, so that a later `warnAgain()` cannot plan another kick for this
    // turn.
    kickWaits_ = false;
    if (ShootAI* ball = ShootAI::sharedAI(game()).shareAI.get()) {
        ball->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
    }
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area /*area*/) {
    if (isGoal) {
        // The parity must be read before the count goes up: a goal with `_count` at 3 is the
        // computer's, while 4 would credit the user.
        if (_count % 2 == 0) {
            setCountGoalMe(_countGoalMe + 1);
        } else {
            setCountGoalAi(_countGoalAI + 1);
        }
    }
    // Goes up at once although the next turn waits for the pause, so during the pause `_count`
    // already stands for the coming shot.
    ++_count;
    RunAfter::runAfter(
        object(), [this] { NextTurn(); }, pause);
}

void SimpleMatchLogic::Finalize() {
    if (anim1) {
        anim1->open();
    }
    if (s.textResult) {
        // Holds unless the comparison below replaces it: 3 to 4 ends as "You Lose", 3 to 3 as
        // "Duel".
        s.textResult->setText("You Won");
    }
    if (_countGoalMe < _countGoalAI) {
        if (anim2) {
            anim2->open();
        }
        if (s.textResult) {
            s.textResult->setText("You Lose");
        }
    } else if (_countGoalMe == _countGoalAI) {
        if (anim3) {
            anim3->open();
        }
        if (s.textResult) {
            s.textResult->setText("Duel");
        }
    }
    if (s.panelResult) {
        s.panelResult->show();
    }
    if (s.textResult) {
        s.textResult->setEnabled(true);
    }
}

void TamarkozInGame::FinishGame() {
    game().requestScene(scene_name::menu);
    playClick(game());
}

void TamarkozInMenu::TraningStartGameShoot() {
    // Like the other menu entries, it asks the game for a scene by name and then plays the click
    // through the same game.
    game().requestScene(scene_name::shootingPractice);
    playClick(game());
}

void TamarkozInMenu::TraningStartGameGoaler() {
    game().requestScene(scene_name::keepingPractice);
    playClick(game());
}

void TamarkozInMenu::TraningStartPenaltyMatch() {
    game().requestScene(scene_name::penaltyMatch);
    playClick(game());
}

void TamarkozInMenu::TraningStartWatch() {
    game().requestScene(scene_name::watchPractice);
    playClick(game());
}

} // namespace chaman
