#include "eleven/camera_script.h"

#include "eleven/in_game_state.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/ui/screen_picture.h"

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
        const Vec3 wanted = target->position() + targetOffsetPos + clear_;
        object().setPosition(oldPos + (wanted - oldPos) * closing);
        object().lookAt(target->position() + clear_);
        keepClearOfControls();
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

Vec3 Camera_Script::slideFor(Vec3 point, float margin) const {
    const Camera* lens = object().find<Camera>();
    const Vec3 seen = lens->toScreen(point);
    if (seen.z <= 0) {
        return Vec3{0};
    }
    const Vec2 pixel{seen.x, seen.y};
    const float middle = input().screenSize().x / 2;
    for (const Ref<ui::ScreenPicture>& control : controls) {
        if (!control || !control->object().shown()) {
            continue;
        }
        const ui::PixelRect around{control->rect.corner - Vec2{margin}, control->rect.size + Vec2{2 * margin}};
        if (!around.contains(pixel)) {
            continue;
        }
        // Out past the control's edge towards the middle of the screen, or over its top, whichever is nearer.
        const float sideways =
            (around.centre().x < middle ? around.corner.x + around.size.x : around.corner.x) - seen.x;
        const float upwards = around.corner.y + around.size.y - seen.y;
        // How many pixels the point moves for a unit that the view slides along its right or its up.
        const Vec3 right = object().right();
        const Vec3 up = object().up();
        const float perRight = seen.x - lens->toScreen(point - right).x;
        const float perUp = seen.y - lens->toScreen(point - up).y;
        if (std::abs(sideways) * std::abs(perUp) <= std::abs(upwards) * std::abs(perRight)) {
            return std::abs(perRight) > 1e-3F ? right * (-sideways / perRight) : Vec3{0};
        }
        return std::abs(perUp) > 1e-3F ? up * (-upwards / perUp) : Vec3{0};
    }
    return Vec3{0};
}

bool Camera_Script::ballKeptInView(Vec3 slide) const {
    if (!ball) {
        return true;
    }
    // Sliding the view along a line moves what it sees the other way.
    const Vec3 seen = object().find<Camera>()->toScreen(ball->position() - slide);
    const Vec2 size = input().screenSize();
    return seen.z > 0 && seen.x > size.x * ballInset && seen.x < size.x * (1 - ballInset) &&
           seen.y > size.y * ballInset && seen.y < size.y * (1 - ballInset);
}

void Camera_Script::keepClearOfControls() {
    // The on-screen stick and buttons lie over the bottom corners: a ball or a goal under them is play the player
    // cannot see, so the whole view slides sideways until they are clear, and drifts back once it may. Only a goal
    // near the ball counts, and never so far that the ball would leave the picture: the view follows the ball.
    if (!object().find<Camera>() || controls.empty()) {
        return;
    }
    std::vector<Vec3> points;
    for (const Vec3& goal : goalPoints) {
        if (!ball || std::abs(goal.z - ball->position().z) < goalReach) {
            points.push_back(goal);
        }
    }
    if (ball) {
        points.push_back(ball->position());
    }
    bool near = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isBall = ball && i + 1 == points.size();
        const Vec3 slide = slideFor(points[i], clearMargin);
        const bool slid = slide != Vec3{0} && (isBall || ballKeptInView(slide));
        if (slid) {
            object().setPosition(object().position() + slide);
            clear_ += slide;
        }
        const Vec3 wider = slideFor(points[i], 3 * clearMargin);
        near = near || slid || (wider != Vec3{0} && (isBall || ballKeptInView(wider)));
    }
    if (!near) {
        clear_ *= 1 - clearRelax;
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
