/*
 * Turns keys, touches and the mouse into pushes on the player's body and into animation flags.
 * Each physics step clears the movement sum and then, while the match is in play, reads the keys
 * and after them the on-screen buttons; both end in the same move, jump and shoot methods. Frame
 * updates turn the shoe by the body's speed and level the head. A jump spends `canJump_`, which
 * touching an object tagged "jump" gives back.
 */
#include "match/player_controller.h"

#include "match/game_controller_state.h"
#include "match/world_ray.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace chaman {

void PlayerController::onCreate() {
    prepare();
    object().setPosition(startingPosition_);
    showFace(false);
}

const StatusImage* PlayerController::avatar() const {
    if (availableAvatars.empty()) {
        return nullptr;
    }
    // A stored index outside the list falls back to the first avatar: with four avatars, 3 gives
    // the last, while 4 and -1 both give the first.
    const int index = store().getInt("selectedAvatar");
    const bool known = index >= 0 && index < static_cast<int>(availableAvatars.size());
    return &availableAvatars[known ? static_cast<std::size_t>(index) : 0];
}

void PlayerController::onUpdate() {
    if (canTurnShoe) {
        // Slow drifting does not turn the shoe: a speed of 0.05 gives 0, while 0.1 already gives
        // `maxShoeTurn`.
        const float vx = body().velocity().x;
        player_look::turnShoe(myShoe, vx >= shoeTurnSpeed ? maxShoeTurn : vx <= -shoeTurnSpeed ? -maxShoeTurn : 0);
    }
    if (!input().anyKey() && canTurnHead) {
        player_look::tiltHead(myHead, 0);
    }
}

void PlayerController::onStep() {
    // Cleared before the check, so that `moving()` reads 0 out of play instead of keeping the last
    // step's sum.
    moving_ = 0;
    if (!game().state<GameControllerState>().inPlay()) {
        return;
    }
    // The keys come first: `readKeys()` clears the run and shoot flags of keys that are not down,
    // and after the buttons it would wipe the flags they had just set.
    readKeys();
    readButtons();
}

void PlayerController::readKeys() {
    if (input().held(Key::left)) {
        move(-1);
        setAnim("ForwardRun", true);
    } else {
        setAnim("Idle", true);
        setAnim("ForwardRun", false);
    }
    if (input().held(Key::right)) {
        move(1);
        setAnim("BackRun", true);
        setAnim("Idle", false);
    } else {
        setAnim("Idle", true);
        setAnim("BackRun", false);
    }
    if (input().pressed(Key::d)) {
        shoot();
    } else {
        setAnim("Shoot", false);
    }
    if (input().pressed(Key::space) && canJump_) {
        jump();
    }
}

void PlayerController::readButtons() {
    const auto touches = input().touches();
    if (!touches.empty()) {
        const Vec2 first = touches[0].position;
        const Vec2 second = touches.size() > 1 ? touches[1].position : first;
        pressButton(nameUnder(scene(), first));
        pressButton(nameUnder(scene(), second));
    } else if (input().mouseHeld()) {
        pressButton(nameUnder(scene(), input().mousePosition()));
    }
}

void PlayerController::pressButton(std::string_view name) {
    if (name == "Button-Jump") {
        if (canJump_) {
            jump();
        }
    } else if (name == "Button-Left") {
        move(-1);
    } else if (name == "Button-Right") {
        move(1);
    } else if (name == "Button-Shoot") {
        shoot();
    }
}

void PlayerController::move(float direction) {
    // Added, not assigned, so opposite moves in one step cancel: both arrows held give -1 + 1 = 0.
    moving_ += direction;
    body().push({direction * moveSpeed, 0, 0}, Push::acceleration);
    tiltHead(direction * headTilt);
    setAnim(direction < 0 ? "ForwardRun" : "BackRun", true);
    setAnim("Idle", false);
}

void PlayerController::shoot() {
    setAnim("Shoot", true);
    setAnim("Idle", false);
    setAnim("ForwardRun", false);
    setAnim("BackRun", false);
}

void PlayerController::jump() {
    // The callers check `canJump_`, not this method; clearing it stops a held button from pushing
    // again before a contact restores it.
    canJump_ = false;
    body().push({0, jumpSpeed, 0}, Push::impulse);
}

void PlayerController::tiltHead(float degrees) {
    if (canTurnHead) {
        player_look::tiltHead(myHead, degrees);
    }
}

void PlayerController::onContact(const Contact& contact) {
    pushAway(contact, contactPush);
    if (contact.other.object().hasTag("jump")) {
        canJump_ = true;
    }
}

} // namespace chaman
