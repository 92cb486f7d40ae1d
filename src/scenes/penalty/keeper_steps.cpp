#include "scenes/penalty/keeper_steps.h"

#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/keeper_moves.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace chaman {

namespace {
/// The user's keeper crosses from the middle to a post in a little over a second, quick enough for a shot that
/// flies for about one.
constexpr float userStepSpeed = 3;
/// A tap on an arrow is a whole step, not a shuffle of a frame.
constexpr float shortestStep = 0.2F;

bool heldDown(const Ref<Object>& button) {
    const auto* control = button ? button->find<ui::Button>() : nullptr;
    return control && control->state() == ui::Button::State::down;
}
} // namespace

void KeeperSteps::step(int screenSide) {
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    const Camera* camera = Camera::main(scene());
    if (!fly || !camera) {
        return;
    }
    // The keeper's left is +x. From behind the shooter that is the screen's right; from behind the goal, its left.
    const bool towardsPlusX = camera->object().right().x * static_cast<float>(screenSide) > 0;
    if (towardsPlusX) {
        fly->MoveGKToLeft();
    } else {
        fly->MoveGKToRight();
    }
}

void KeeperSteps::tap(int screenSide) {
    step(screenSide);
    tapUntil_ = clock().sinceLoad() + shortestStep;
    tapSide_ = screenSide;
}

void KeeperSteps::stand() {
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    if (fly && !fly->IsAIControl() && fly->_animator && fly->_animator->enabled() &&
        keeper::standing(*fly->_animator)) {
        fly->_animator->setInt("move", 0);
    }
}

void KeeperSteps::pace() {
    GoalKeeperRootMotion* motion = GoalKeeperRootMotion::shared(game()).share.get();
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    if (!motion || !fly) {
        return;
    }
    if (!ruleSpeed_) {
        ruleSpeed_ = motion->baseSpeed;
    }
    const bool user = !fly->IsAIControl() && motion->_levelGK && motion->_levelGK->_moveSpeed > 0;
    motion->baseSpeed = user ? userStepSpeed / motion->_levelGK->_moveSpeed : *ruleSpeed_;
}

void KeeperSteps::onUpdate() {
    const bool shown = s.leftButton && s.leftButton->active() && s.rightButton && s.rightButton->active();
    scene().canvas().setKeysNavigate(s.menu && s.menu->active());
    pace();
    if (!shown) {
        return;
    }
    const auto towards = [](bool left, bool right) { return (right ? 1 : 0) - (left ? 1 : 0); };
    const int byKey = towards(input().held(Key::left), input().held(Key::right));
    const int byButton = towards(heldDown(s.leftButton), heldDown(s.rightButton));
    const double now = clock().sinceLoad();
    int side = byKey != 0 ? byKey : byButton;
    if (side != 0 && side != heldSide_) {
        tapUntil_ = now + shortestStep;
        tapSide_ = side;
    }
    heldSide_ = side;
    if (side == 0 && now < tapUntil_) {
        side = tapSide_;
    }
    // He steps while a key or a finger holds one of the two, and stands as soon as none does, whatever other
    // finger rests on the screen. The keeper's own rules would stop him only once every finger has lifted.
    if (side != 0) {
        step(side);
    } else {
        stand();
    }
}

} // namespace chaman
