#include "scenes/penalty/keeper_steps.h"

#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/keeper_moves.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace chaman {

namespace {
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

void KeeperSteps::stand() {
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::shared(game()).share.get();
    if (fly && !fly->IsAIControl() && fly->_animator && fly->_animator->enabled() &&
        keeper::standing(*fly->_animator)) {
        fly->_animator->setInt("move", 0);
    }
}

void KeeperSteps::onUpdate() {
    const bool shown = s.leftButton && s.leftButton->active() && s.rightButton && s.rightButton->active();
    scene().canvas().setKeysNavigate(s.menu && s.menu->active());
    if (!shown) {
        return;
    }
    const auto towards = [](bool left, bool right) { return (right ? 1 : 0) - (left ? 1 : 0); };
    const int byKey = towards(input().held(Key::left), input().held(Key::right));
    const int byButton = towards(heldDown(s.leftButton), heldDown(s.rightButton));
    // He steps while a key or a finger holds one of the two, and stands as soon as none does, whatever other
    // finger rests on the screen. The keeper's own rules would stop him only once every finger has lifted.
    if (const int side = byKey != 0 ? byKey : byButton; side != 0) {
        step(side);
    } else {
        stand();
    }
}

} // namespace chaman
