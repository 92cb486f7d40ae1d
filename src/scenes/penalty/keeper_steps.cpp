#include "scenes/penalty/keeper_steps.h"

#include "penalty/goal_keeper_horizontal_fly.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace chaman {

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

void KeeperSteps::onUpdate() {
    const bool shown = s.leftButton && s.leftButton->active() && s.rightButton && s.rightButton->active();
    // While the user keeps, the arrow keys are his; they move no focus between the buttons.
    scene().canvas().setKeysNavigate(!shown);
    if (!shown) {
        return;
    }
    const bool left = input().held(Key::left);
    const bool right = input().held(Key::right);
    // The keeper's own rules stop him whenever no finger is down, so a held key steps him again every frame.
    if (left != right) {
        step(right ? 1 : -1);
    }
}

} // namespace chaman
